#pragma once

#include "engine/animation/Animated.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Refs.h"

#include <string>
#include <vector>

namespace umbra {

// A timeline: plays from 0 each time its object becomes active, shows and hides objects and fires
// bindings at their times in scaled game time, and holds at its end, or with `loop` starts over.
class Timeline : public Component, public Animated {
public:
    struct Event {
        double at = 0;
        enum class Kind { Show, Hide, Call } kind = Kind::Show;
        ObjectRef object;
        Bindings call;
    };
    double duration = 0;
    bool loop = false;
    std::vector<Event> events; // sorted by time at load

    double time() const { return time_; }
    bool finished() const { return !loop && time_ >= duration && next_ >= events.size(); }
    // A looping timeline of no length would start over forever within one frame.
    static std::string problem(const Timeline& t);

    void advance(double seconds) override;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    // Fires the events due by the playhead; false when one of them switched the timeline off.
    bool fireDue();

    double time_ = 0;
    std::size_t next_ = 0;
    bool fresh_ = false;
};

} // namespace umbra
