/*
 * Keeps delayed calls in a heap and runs those whose time has come. invoke() resolves the method
 * name at once and measures the delay from now_, which runDue() and setNow() update. Each call
 * takes a sequence number that breaks ties and separates new calls from older ones.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/time/GameTime.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

namespace {
// The standard heap functions put the greatest element in front, so ordering by "later" brings the
// earliest there. With equal due times, seq 3 runs before seq 5.
bool later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
} // namespace

void Scheduler::invoke(Script& script, std::string_view method, double seconds) {
    const ClassInfo* cls = script.classInfo();
    const MethodInfo* m = cls ? cls->method(method) : nullptr;
    if (!m || m->arg != ArgKind::None) {
        log().error(fmt::format("delayed call of unknown method {}.{} on {}", cls ? cls->name : "?", method,
                                script.gameObject().path()));
        return;
    }
    calls_.push_back({now_ + seconds, nextSeq_++, script.gameObject().weak_from_this(), &script, m});
    std::push_heap(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return later(a, b); });
}

std::vector<Scheduler::Scheduled> Scheduler::scheduledSince(std::uint64_t from, const Script& script) const {
    std::vector<const Call*> found;
    for (const Call& c : calls_)
        if (c.seq >= from && c.script == &script) found.push_back(&c);
    std::sort(found.begin(), found.end(), [](const Call* a, const Call* b) { return a->seq < b->seq; });
    std::vector<Scheduled> out;
    for (const Call* c : found)
        out.push_back({c->method, c->due - now_});
    return out;
}

void Scheduler::runDue(const GameTime& time) {
    now_ = time.scaled;
    const std::uint64_t limit = nextSeq_;
    std::vector<Call> deferred;
    auto cmp = [](const Call& a, const Call& b) { return later(a, b); };
    while (!calls_.empty() && time.reached(calls_.front().due)) {
        std::pop_heap(calls_.begin(), calls_.end(), cmp);
        // Copied out, because the called method may schedule more and reallocate calls_.
        Call c = calls_.back();
        calls_.pop_back();
        // Without this limit, a method that schedules itself with zero delay would keep the loop
        // running forever.
        if (c.seq >= limit) {
            deferred.push_back(c);
            continue;
        }
        // The raw script pointer is used only while its object still exists.
        if (c.object.expired()) continue;
        c.method->call(*c.script, {});
    }
    for (auto& c : deferred) {
        calls_.push_back(c);
        std::push_heap(calls_.begin(), calls_.end(), cmp);
    }
}

} // namespace umbra
