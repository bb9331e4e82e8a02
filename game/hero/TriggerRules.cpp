/*
 * Records what trigger rows do to a hero's scene lists and words the label of each row.
 * runAndFollow sets the label, runs the row, then has followLater run the delayed calls it
 * scheduled, so that their changes are noted under labels of their own.
 */
#include "game/hero/TriggerRules.h"

#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/time/Scheduler.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace umbra {

// The rule label is part of the comparison, so a change repeated under one label is kept once,
// while the same change under another label is kept too.
void ListEffectNotes::note(const Script& owner, const void* list, int index, std::string_view change) {
    ListEffect e{std::string(sceneFieldName(owner, list)), index, std::string(change), std::string(tag),
                 rule};
    if (std::find(effects.begin(), effects.end(), e) == effects.end()) effects.push_back(std::move(e));
}

void ListEffectNotes::noteRange(const Script& owner, const void* list, std::size_t size,
                                std::string_view change) {
    for (std::size_t i = 0; i < size; ++i)
        note(owner, list, int(i), change);
}

namespace {

// Bounds the recursion: a method that schedules itself again would otherwise be followed without
// end.
constexpr int kFollowedCalls = 3;

void followLater(Script& hero, ListEffectNotes& notes, std::uint64_t from, const std::string& rule,
                 double after, int depth) {
    Scheduler& scheduler = hero.game().scheduler();
    for (const Scheduler::Scheduled& later : scheduler.scheduledSince(from, hero)) {
        const double at = after + later.in;
        notes.rule = fmt::format("{}, {:g} s later by {}", rule, at, later.method->name);
        // Taken before the call, so the next level follows only what comes after this point.
        // Delays add up: a call at 2 s that schedules another 0.5 s later gives a label of 2.5 s.
        const std::uint64_t next = scheduler.sequence();
        later.method->call(hero, Arg{});
        if (depth < kFollowedCalls) followLater(hero, notes, next, rule, at, depth + 1);
    }
}

} // namespace

void runAndFollow(Script& hero, ListEffectNotes& notes, const std::string& rule,
                  const std::function<void()>& row) {
    const std::uint64_t from = hero.game().scheduler().sequence();
    notes.rule = rule;
    row();
    followLater(hero, notes, from, rule, 0, 1);
}

std::string ruleLabel(std::string_view verb, std::string_view tag, std::string_view condition,
                      bool otherwise) {
    std::string out = fmt::format("on {} {}", verb, tag);
    if (otherwise) out += " when no row above applies";
    if (condition.empty()) return out;
    out += otherwise ? " and " : " if ";
    // The condition reads the hero as `h.`; an author knows the fields by their own names.
    for (std::size_t i = 0; i < condition.size(); ++i) {
        // h.Level_Number loses its first two characters, while catchable(h) stays whole; the
        // word-start test spares an h that ends a longer name.
        bool wordStart = i == 0 || !(std::isalnum(static_cast<unsigned char>(condition[i - 1])) ||
                                     condition[i - 1] == '_');
        if (wordStart && condition.substr(i, 2) == "h.") {
            ++i;
            continue;
        }
        out += condition[i];
    }
    return out;
}

} // namespace umbra
