#pragma once

#include "engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace umbra {

class Script;
class GameObject;
struct GameTime;

// The running waiting routines, resumed once per frame.
class Routines {
public:
    void start(Script& owner, Routine r);
    void resumeDue(const GameTime& time);
    void stopAll(const Script& owner);
    std::size_t running() const { return entries_.size(); }
    void setTime(const GameTime* time) { time_ = time; }

private:
    struct Entry {
        std::weak_ptr<GameObject> object;
        const Script* owner;
        Routine routine;
        double scaledDue = 0;
        double unscaledDue = 0;
        std::uint64_t armedFrame = 0; // a wait begun in a frame is first tested in the next one
    };
    void arm(Entry& e);
    std::vector<Entry> entries_;
    const GameTime* time_ = nullptr;
};

} // namespace umbra
