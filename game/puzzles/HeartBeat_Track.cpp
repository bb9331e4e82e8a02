/*
 * Each physics step first takes up any level triggers raised on the animator, which send the track
 * home and pick its speed, then moves it right by one fixed step.
 */
#include "game/puzzles/HeartBeat_Track.h"

#include "engine/animation/FrameAnimator.h"
#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"

#include <fmt/format.h>

namespace umbra {

std::string HeartBeat_Track::levelTrigger(std::size_t level) {
    return fmt::format("Level_{}", level);
}

// The position at scene start becomes the point that every level restarts from.
void HeartBeat_Track::start() {
    home_ = gameObject().transform().position();
}

void HeartBeat_Track::fixedUpdate() {
    Transform& t = gameObject().transform();
    auto* controller = gameObject().getComponent<FrameAnimator>();
    for (std::size_t level = 1; level <= kLevels; ++level) {
        const std::string trigger = levelTrigger(level);
        if (!controller->triggered(trigger)) continue;
        // Consumed here, since a trigger left set would send the track home again on every step.
        controller->resetTrigger(trigger);
        t.setPosition(home_);
        // Levels count from 1 and the list from 0, so level 2 takes Level_Speeds[1]. With several
        // triggers set, the highest level wins.
        speed_ = Level_Speeds[level - 1];
    }
    // Moved in physics steps, so that the marks meet the line at the same moment at any frame rate.
    Vec3 p = t.position();
    t.setPosition({p.x + speed_ * float(Game::kFixedStep), p.y, p.z});
}

std::string HeartBeat_Track::problem() const {
    if (!gameObject().getComponent<FrameAnimator>())
        return "needs a FrameAnimator on its object for the level triggers";
    return tooShort(*this, Level_Speeds, kLevels);
}

} // namespace umbra
