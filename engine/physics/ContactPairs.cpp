/*
 * Turns the touching pairs found after each step into enter and leave events by comparing them
 * with the set kept from the step before. A pair ended between steps moves from that set to the
 * queue, so its leave is reported once; if it touches again by the next update, an enter follows.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

namespace umbra {

std::vector<ContactEvent> ContactPairs::update(Touches now) {
    std::vector<ContactEvent> out;
    out.reserve(queued_.size());
    for (auto& [k, e] : queued_)
        out.push_back(std::move(e));
    queued_.clear();
    for (const auto& [k, t] : touches_)
        if (!now.count(k)) out.push_back({t.a, t.b, false});
    for (const auto& [k, t] : now)
        if (!touches_.count(k)) out.push_back({t.a, t.b, true});
    touches_ = std::move(now);
    return out;
}

void ContactPairs::end(std::uint64_t serial, const std::function<bool(std::uint64_t)>& stillTouching) {
    for (auto it = touches_.begin(); it != touches_.end();) {
        const Key& k = it->first;
        bool mine = k.first == serial || k.second == serial;
        if (!mine || stillTouching(k.first == serial ? k.second : k.first)) {
            ++it;
            continue;
        }
        // Copied before the erase, because k refers into the erased node. The key stays with the
        // event so that forget can find it.
        queued_.push_back({k, {it->second.a, it->second.b, false}});
        it = touches_.erase(it);
    }
}

void ContactPairs::forget(std::uint64_t serial) {
    auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
    std::erase_if(touches_, [&](const auto& entry) { return involves(entry.first); });
    std::erase_if(queued_, [&](const auto& q) { return involves(q.first); });
}

} // namespace umbra
