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

void Timeline::advance(double seconds) {
    // The first frame after the object is shown plays the events at time 0 before time moves.
    if (fresh_)
        fresh_ = false;
    else
        time_ = std::min(time_ + seconds, std::max(duration, time_));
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
        if (!isActiveAndEnabled()) return;
    }
}

} // namespace umbra
