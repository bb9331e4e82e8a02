#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace umbra {

class Script;

// A row's condition on the hero, kept with its source text so that an author can read when the row acts.
template <class Hero> struct RuleCondition {
    constexpr RuleCondition(std::nullptr_t = nullptr) {}
    constexpr RuleCondition(std::string_view source, bool (*test)(const Hero&)) : text(source), holds(test) {}
    std::string_view text;
    bool (*holds)(const Hero&) = nullptr;
};

// A condition written once, in a table of the class `Hero`: UMBRA_WHEN(h.Level_Number == 40) reads the
// hero as `h`.
#define UMBRA_WHEN(...)                                                                                      \
    ::umbra::RuleCondition<Hero>(#__VA_ARGS__, [](const Hero& h) -> bool { return __VA_ARGS__; })

// One row of a trigger table: the other body's tag, a condition (none: always), and what happens.
template <class Hero> struct TriggerRule {
    std::string_view tag;
    RuleCondition<Hero> when;
    void (*apply)(Hero&);
};

// Episode two's heroes stop at the first row that applies; episode one's run every row that applies,
// each condition tested when its row is reached.
enum class RuleMatch { First, Every };

// A hero's rows for a body that enters one of his trigger areas and for one that leaves it, tested in
// their order.
template <class Hero> struct TriggerTable {
    RuleMatch match;
    std::vector<TriggerRule<Hero>> enter;
    std::vector<TriggerRule<Hero>> leave;
};

template <class Hero>
void runTriggerRules(const TriggerTable<Hero>& table, const std::vector<TriggerRule<Hero>>& rows, Hero& hero,
                     std::string_view tag) {
    for (const TriggerRule<Hero>& row : rows)
        if (row.tag == tag && (!row.when.holds || row.when.holds(hero))) {
            row.apply(hero);
            if (table.match == RuleMatch::First) return;
        }
}

// The tags of both lists, each once, in the order of their first rows: what the registry publishes for
// the hero, so the scene checks know which area tags he answers.
template <class Hero> std::vector<std::string_view> comparedTags(const TriggerTable<Hero>& table) {
    std::vector<std::string_view> tags;
    for (const auto* rows : {&table.enter, &table.leave})
        for (const TriggerRule<Hero>& row : *rows)
            if (std::find(tags.begin(), tags.end(), row.tag) == tags.end()) tags.push_back(row.tag);
    return tags;
}

// What a row does to one position of one of the hero's lists of scene objects.
struct ListEffect {
    std::string list; // the field, as scene files name it
    int index;
    std::string change; // "shown", "hidden", "enabled" or "disabled"
    std::string tag;    // of the row's trigger area
    std::string rule;   // "on entering Swamp", "on leaving ClickBox1", with " if ..." for a condition
    bool operator==(const ListEffect&) const = default;
};

// While a dry run is attached to a hero, his setters of list positions only note what they would do.
class ListEffectNotes {
public:
    void note(const Script& owner, const void* list, int index, std::string_view change);
    void noteRange(const Script& owner, const void* list, std::size_t size, std::string_view change);

    std::string_view tag; // the row being run
    std::string rule;
    std::vector<ListEffect> effects;
};

// The rule label of a row, its condition's text without the hero's name `h.`; `otherwise` for a row of a
// first-match table that an earlier row of its tag comes before.
std::string ruleLabel(std::string_view verb, std::string_view tag, std::string_view condition,
                      bool otherwise);

// Runs `row` on the hero with `notes` labelled `rule`, then, as if their time had come, the delayed calls
// it schedules on him and theirs in turn, a few deep, each labelled with its delay and method.
void runAndFollow(Script& hero, ListEffectNotes& notes, const std::string& rule,
                  const std::function<void()>& row);

// Every row of the hero's table run once, whatever its condition, with the list setters only noting, and
// the later calls each row schedules on him. The rest of each row acts as in play, so the hero must be
// one of a scene loaded for this alone.
template <class Hero> std::vector<ListEffect> triggerRuleEffects(Hero& hero) {
    ListEffectNotes notes;
    hero.dryRun_ = &notes;
    const TriggerTable<Hero>& table = Hero::triggerRules();
    for (const auto& [verb, rows] : {std::pair{"entering", &table.enter}, std::pair{"leaving", &table.leave}})
        for (auto row = rows->begin(); row != rows->end(); ++row) {
            const bool otherwise =
                table.match == RuleMatch::First &&
                std::any_of(rows->begin(), row, [&](const auto& r) { return r.tag == row->tag; });
            notes.tag = row->tag;
            runAndFollow(hero, notes, ruleLabel(verb, row->tag, row->when.text, otherwise),
                         [&] { row->apply(hero); });
        }
    hero.dryRun_ = nullptr;
    return notes.effects;
}

} // namespace umbra
