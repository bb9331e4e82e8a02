#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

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

} // namespace umbra
