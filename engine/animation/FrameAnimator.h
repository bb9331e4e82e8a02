#pragma once

#include "engine/core/Component.h"

#include <set>
#include <string>

namespace umbra {

// A frame-animation controller: named triggers set and reset by scripts; switched off by its enabled flag.
class FrameAnimator : public Component {
public:
    // The clip it shows: the scene's state, then the clip named by the last trigger set.
    std::string state;

    void setTrigger(const std::string& name) {
        triggers_.insert(name);
        state = name;
    }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool triggered(const std::string& name) const { return triggers_.count(name) != 0; }
    const std::set<std::string>& triggers() const { return triggers_; }

private:
    std::set<std::string> triggers_;
};

} // namespace umbra
