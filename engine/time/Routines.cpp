/*
 * Holds suspended coroutines and resumes those whose wait is over. start() and resumeDue() both go
 * through arm(), which turns the wait just begun into due times. Stopping only clears an entry's
 * owner; the sweep ending resumeDue() removes it. The clock must be set before the first start(),
 * since arm() reads it.
 */
#include "engine/time/Routines.h"

#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/time/GameTime.h"

namespace umbra {

// Expects an unfinished routine, since wait() reads its promise. At scaled time 3.0,
// WaitSeconds{0.5} gives a scaledDue of 3.5.
void Routines::arm(Entry& e) {
    e.armedFrame = time_->frame;
    if (const auto* w = std::get_if<WaitSeconds>(&e.routine.wait())) e.scaledDue = time_->scaled + w->seconds;
    if (const auto* w = std::get_if<WaitRealSeconds>(&e.routine.wait()))
        e.unscaledDue = time_->unscaled + w->seconds;
}

void Routines::start(Script& owner, Routine r) {
    if (r.done() || !owner.gameObject().activeInHierarchy()) return;
    Entry e{owner.gameObject().weak_from_this(), &owner, std::move(r)};
    arm(e);
    entries_.push_back(std::move(e));
}

void Routines::stopAll(const Script& owner) {
    // Erasing here would shift the indexes resumeDue() is using when a resumed body calls this.
    for (auto& e : entries_)
        if (e.owner == &owner) e.owner = nullptr;
}

void Routines::resumeDue(const GameTime& time) {
    // Routines started while this runs begin waiting at the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.owner || e.object.expired() || e.routine.done() || e.armedFrame >= time.frame) continue;
        const auto& w = e.routine.wait();
        bool ready = std::visit(
            [&](const auto& wait) {
                using W = std::decay_t<decltype(wait)>;
                if constexpr (std::is_same_v<W, NextFrame>)
                    return true;
                else if constexpr (std::is_same_v<W, WaitSeconds>)
                    return time.reached(e.scaledDue);
                else if constexpr (std::is_same_v<W, WaitRealSeconds>)
                    return time.unscaled + GameTime::kEpsilon >= e.unscaledDue;
                else
                    return !wait.condition || wait.condition();
            },
            w);
        if (!ready) continue;
        // The body may grow entries_ and invalidate e, so the routine runs from a local and the
        // entry is found again by index.
        Routine r = std::move(e.routine);
        r.resume();
        Entry& again = entries_[i]; // the resumed body may have started new routines
        again.routine = std::move(r);
        if (!again.routine.done()) arm(again);
    }
    std::erase_if(entries_,
                  [](const Entry& e) { return !e.owner || e.object.expired() || e.routine.done(); });
}

} // namespace umbra

namespace umbra {
void Routine::promise_type::unhandled_exception() noexcept {
    log().error("a waiting routine ended with an error");
}
} // namespace umbra
