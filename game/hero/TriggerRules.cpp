#include "game/hero/TriggerRules.h"

#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace umbra {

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

std::string ruleLabel(std::string_view verb, std::string_view tag, std::string_view condition,
                      bool otherwise) {
    std::string out = fmt::format("on {} {}", verb, tag);
    if (otherwise) out += " when no row above applies";
    if (condition.empty()) return out;
    out += otherwise ? " and " : " if ";
    // The condition reads the hero as `h.`; an author knows the fields by their own names.
    for (std::size_t i = 0; i < condition.size(); ++i) {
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
