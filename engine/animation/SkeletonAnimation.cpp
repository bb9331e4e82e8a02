/*
 * Keeps the clip being played, its time and a queue of followers, and moves them on as the game
 * advances it. Scripts change that state through setAnimation and addAnimation; activation
 * registers the component with the game and deactivation takes it off.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace umbra {

double SkeletonAnimation::duration(const std::string& clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? 0.0 : double(it->second);
}

void SkeletonAnimation::setAnimation(const std::string& clip, bool loop) {
    // An unknown clip is only warned about: it still becomes current, with a duration of 0.
    if (!clips.count(clip)) log().warn(fmt::format("{}: no clip named \"{}\"", gameObject().path(), clip));
    current_ = {clip, loop, 0};
    queue_.clear();
}

void SkeletonAnimation::addAnimation(const std::string& clip, bool loop) {
    if (!clips.count(clip)) log().warn(fmt::format("{}: no clip named \"{}\"", gameObject().path(), clip));
    if (current_.name.empty()) {
        current_ = {clip, loop, 0};
        return;
    }
    queue_.push_back({clip, loop, 0});
}

bool SkeletonAnimation::isPlayingOrQueued(const std::string& clip) const {
    if (current_.name == clip) return true;
    for (const auto& e : queue_)
        if (e.name == clip) return true;
    return false;
}

void SkeletonAnimation::advance(double seconds) {
    if (current_.name.empty()) return;
    current_.time += seconds;
    double d = duration(current_.name);
    // Loops because one long frame can finish several clips. The overshoot carries over: 1.2
    // seconds into a one-second clip starts the next at 0.2. A clip without a positive duration
    // stays current, and the queue waits.
    while (d > 0 && current_.time >= d) {
        if (!queue_.empty()) {
            double over = current_.time - d;
            current_ = queue_.front();
            queue_.pop_front();
            current_.time = over;
            d = duration(current_.name);
        } else if (current_.loop) {
            current_.time = std::fmod(current_.time, d);
        } else {
            current_.time = d; // a clip played once holds its last pose
            break;
        }
    }
}

void SkeletonAnimation::onActivated() {
    // The start clip is set on the first activation only; later ones resume where the clip
    // stopped.
    if (!begun_) {
        begun_ = true;
        if (!startClip.empty()) current_ = {startClip, startLoop, 0};
    }
    game().addAnimated(this);
}

void SkeletonAnimation::onDeactivated() {
    game().removeAnimated(this);
}
void SkeletonAnimation::onRemoved() {
    game().removeAnimated(this);
}

} // namespace umbra
