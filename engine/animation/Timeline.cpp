#include "engine/animation/Timeline.h"

#include "engine/core/Game.h"

#include <algorithm>

namespace umbra {

void Timeline::onActivated() {
    time_ = 0;
    next_ = 0;
    fresh_ = true;
    game().addAnimated(this);
}

void Timeline::onDeactivated() {
    game().removeAnimated(this);
}
void Timeline::onRemoved() {
    game().removeAnimated(this);
}

std::string Timeline::problem(const Timeline& t) {
    return t.loop && t.duration <= 0 ? "a looping timeline needs a duration above 0" : "";
}

void Timeline::advance(double seconds) {
    // The first frame after the object is shown plays the events at time 0 before time moves.
    if (fresh_)
        fresh_ = false;
    else if (loop)
        time_ += seconds;
    else
        time_ = std::min(time_ + seconds, std::max(duration, time_));
    // A loop keeps the overshoot past its end, so that every pass lasts exactly `duration` whatever the
    // frame length: its events fire again on each pass, several passes in one long frame.
    while (fireDue() && loop && time_ + GameTime::kEpsilon >= duration) {
        time_ -= duration;
        next_ = 0;
    }
}

bool Timeline::fireDue() {
    while (next_ < events.size() && events[next_].at <= time_ + GameTime::kEpsilon) {
        const Event& e = events[next_++];
        switch (e.kind) {
        case Event::Kind::Show:
            e.object.show();
            break;
        case Event::Kind::Hide:
            e.object.hide();
            break;
        case Event::Kind::Call:
            fireAll(e.call);
            break;
        }
        if (!isActiveAndEnabled()) return false;
    }
    return true;
}

} // namespace umbra
