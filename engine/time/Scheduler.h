#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class Script;
class GameObject;
struct MethodInfo;
struct GameTime;

// Delayed calls by method name. Never cancelled; they run whether or not their object is active, and
// are dropped when their object is destroyed.
class Scheduler {
public:
    void invoke(Script& script, std::string_view method, double seconds);
    // Runs every call due by now, earliest due first, ties in scheduling order. Calls scheduled while
    // this runs wait for the next frame.
    void runDue(const GameTime& time);
    bool empty() const { return calls_.empty(); }
    std::size_t pending() const { return calls_.size(); }
    void setNow(double scaledNow) { now_ = scaledNow; }

    // The calls scheduled on `script` since `sequence()` was `from`, in scheduling order, each with its
    // seconds from now: what a step has left to happen later.
    struct Scheduled {
        const MethodInfo* method;
        double in;
    };
    std::uint64_t sequence() const { return nextSeq_; }
    std::vector<Scheduled> scheduledSince(std::uint64_t from, const Script& script) const;

private:
    struct Call {
        double due;
        std::uint64_t seq;
        std::weak_ptr<GameObject> object;
        Script* script;
        const MethodInfo* method;
    };
    std::vector<Call> calls_; // kept as a min-heap on (due, seq)
    std::uint64_t nextSeq_ = 0;
    double now_ = 0;
};

} // namespace umbra
