/*
 * Moves a camera object after its target on x and y, leaving z alone. The component registers with
 * the game while it is active, and the game then calls advance once a frame with scaled seconds.
 * Removal unregisters it as well as deactivation, so the game keeps no pointer to a removed
 * camera.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Game.h"

#include <algorithm>
#include <cmath>

namespace umbra {

void FollowCamera::onActivated() {
    game().addAnimated(this);
}
void FollowCamera::onDeactivated() {
    game().removeAnimated(this);
}
void FollowCamera::onRemoved() {
    game().removeAnimated(this);
}

void FollowCamera::advance(double seconds) {
    if (auto* cam = gameObject().getComponent<Camera>()) cam->orthographicSize = orthographicSize;
    GameObject* target = follow.get();
    if (!target) return;
    Vec3 me = gameObject().transform().position();
    Vec3 t = target->transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
    auto track = [&](float cam, float goal, float half, float dead, float soft) {
        float off = goal - cam;
        float deadHalf = dead * half;
        // The soft zone is never narrower than the dead zone, or the camera could snap to a point
        // inside the dead zone.
        float softHalf = std::max(soft * half, deadHalf);
        if (std::abs(off) <= deadHalf) return cam;
        float excess = off - std::copysign(deadHalf, off);
        // Past the soft zone the camera snaps; inside it, it closes the gap quickly but smoothly.
        if (std::abs(off) > softHalf) return goal - std::copysign(softHalf, off);
        // The exponential keeps the easing independent of frame rate: one step of 0.1 s closes
        // about 55 percent of the excess, and so do two steps of 0.05 s.
        float k = 1.0f - std::exp(-8.0f * float(seconds));
        return cam + excess * k;
    };
    me.x = track(me.x, t.x, halfW, deadZoneWidth, softZoneWidth);
    me.y = track(me.y, t.y, halfH, deadZoneHeight, softZoneWidth);
    gameObject().transform().setPosition(me);
}

} // namespace umbra
