/*
 * Puts a scene's text table on its elements and can tell whether the scene's arrays are long
 * enough for it. applyTextTable goes row by row, and a missing element costs only that row and a
 * warning. textTableProblem changes nothing: it works from the highest index in each list and
 * returns a description of the shortfall. The small functions at the end give the other values
 * that depend on the language.
 */
#include "game/language/TextTables.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

namespace {

Text* elementOf(const Script& owner, const std::vector<ComponentRef<Text>>& texts, int index) {
    // Index -1, or 45 in an array of 45, gives null just as an empty reference does, so callers
    // have one case to test.
    Text* text = index >= 0 && std::size_t(index) < texts.size() ? texts[std::size_t(index)].get() : nullptr;
    if (!text)
        log().warn(fmt::format("text table: {}[{}] is not a text of the scene; row skipped",
                               sceneFieldName(owner, &texts), index));
    return text;
}

// Highest index plus one, not the row count: level four's 18 subtitle rows run from 1 to 18 and
// need 19 elements. An empty list needs 0.
std::size_t reach(const std::vector<TextRow>& rows) {
    std::size_t needed = 0;
    for (const TextRow& row : rows)
        needed = std::max(needed, std::size_t(row.index) + 1);
    return needed;
}

} // namespace

void applyTextTable(const Script& owner, const TextTable& table, Language language,
                    const std::vector<ComponentRef<Text>>& textsInScene,
                    const std::vector<ComponentRef<Text>>& subtitleTexts) {
    const bool english = language == Language::English;
    for (const TextRow& row : table.texts) {
        // Tested before the lookup, so a row skipped in Farsi logs nothing even if its element is
        // missing. reach still counts its index.
        if (!english && row.farsiKeepsScene) continue;
        if (Text* text = elementOf(owner, textsInScene, row.index))
            text->text = english ? row.english : row.farsi;
    }
    // Subtitle rows do not consult farsiKeepsScene. Text and alignment are set together, so
    // switching back to English also brings back the English alignment.
    for (const TextRow& row : table.subtitles) {
        if (Text* text = elementOf(owner, subtitleTexts, row.index)) {
            text->text = english ? row.english : row.farsi;
            text->alignment = english ? kEnglishAlignment : kFarsiAlignment;
        }
    }
}

std::string textTableProblem(const Script& owner, const TextTable& table,
                             const std::vector<ComponentRef<Text>>& textsInScene,
                             const std::vector<ComponentRef<Text>>& subtitleTexts) {
    std::string problem;
    // Both checks run before the loop starts, so when both arrays fall short the result names
    // both, joined by "; ".
    for (const std::string& shortList : {tooShort(owner, textsInScene, reach(table.texts)),
                                         tooShort(owner, subtitleTexts, reach(table.subtitles))})
        if (!shortList.empty())
            problem += fmt::format("{}{} for its text table", problem.empty() ? "" : "; ", shortList);
    return problem;
}

std::size_t languagePicture(Language language) {
    return language == Language::English ? 1 : 0;
}

// Derived from the indexes so that the two cannot disagree: the higher one is 1, which makes 2
// elements.
std::size_t languagePictureCount() {
    return std::max(languagePicture(Language::English), languagePicture(Language::Farsi)) + 1;
}

std::string_view bookNumberFont(Language language) {
    return language == Language::English ? "Bangers" : "Koodak";
}

Vec3 subtitleBackgroundScale(Language language) {
    return language == Language::English ? Vec3{-1, 1, 1} : Vec3{1, 1, 1};
}

} // namespace umbra
