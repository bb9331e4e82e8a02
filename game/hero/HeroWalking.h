#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body2D.h"

namespace umbra {

// The walk that the episode-one heroes share, written once over their like-named fields
// (`MoveLeft`, `MoveRight`, `HorizontalMove`, `Speed`, `Character`, `skeletonAnimation`, ...).

// Every frame: left wins when both buttons are held; the hero faces the way he walks and his steps
// sound; standing, the idle clip is queued once per stop behind the clip that plays, so a walk cycle
// ends before he stands.
template <class Hero>
void walkFrame(Hero& h, float speed, AudioSource* steps, AudioSource* otherSteps, bool& idleQueued) {
    if (h.MoveLeft || h.MoveRight) {
        h.HorizontalMove = h.MoveLeft ? -speed : speed;
        h.Character.setLocalScale({h.MoveLeft ? -1.0f : 1.0f, 1, 1});
        if (steps) steps->setEnabled(true);
        idleQueued = false;
        return;
    }
    h.HorizontalMove = 0;
    if (!idleQueued) {
        if (auto* anim = h.skeletonAnimation.get()) anim->addAnimation(h.idleAnimationName, true);
        idleQueued = true;
    }
    if (steps) steps->setEnabled(false);
    if (otherSteps) otherSteps->setEnabled(false);
}

// Every physics step: the horizontal speed goes to the body; falling is left to the world.
template <class Hero> void pushHorizontalMove(Hero& h) {
    if (auto* body = h.RB.get()) body->setVelocity({h.HorizontalMove, body->velocity().y});
}

// A move button pressed: the clip of the gait starts at once.
template <class Hero> void pressMove(Hero& h, bool& held, const std::string& clip) {
    held = true;
    if (auto* anim = h.skeletonAnimation.get()) anim->setAnimation(clip, true);
}

} // namespace umbra
