#include "game/language/TextTables.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

namespace {

Text* elementOf(const std::vector<ComponentRef<Text>>& texts, int index, std::string_view array) {
    Text* text = index >= 0 && std::size_t(index) < texts.size() ? texts[std::size_t(index)].get() : nullptr;
    if (!text)
        log().warn(fmt::format("text table: {}[{}] is not a text of the scene; row skipped", array, index));
    return text;
}

std::size_t reach(const std::vector<TextRow>& rows) {
    std::size_t needed = 0;
    for (const TextRow& row : rows)
        needed = std::max(needed, std::size_t(row.index) + 1);
    return needed;
}

} // namespace

void applyTextTable(const TextTable& table, Language language,
                    const std::vector<ComponentRef<Text>>& textsInScene,
                    const std::vector<ComponentRef<Text>>& subtitleTexts) {
    const bool english = language == Language::English;
    for (const TextRow& row : table.texts) {
        if (!english && row.farsiKeepsScene) continue;
        if (Text* text = elementOf(textsInScene, row.index, "TextsInScene"))
            text->text = english ? row.english : row.farsi;
    }
    for (const TextRow& row : table.subtitles) {
        if (Text* text = elementOf(subtitleTexts, row.index, "SubtiteleTexts")) {
            text->text = english ? row.english : row.farsi;
            text->alignment = english ? kEnglishAlignment : kFarsiAlignment;
        }
    }
}

std::string textTableProblem(const TextTable& table, std::size_t textsInScene, std::size_t subtitleTexts) {
    std::string problem;
    if (std::size_t needed = reach(table.texts); textsInScene < needed)
        problem = fmt::format("TextsInScene has {} texts, its text table needs {}", textsInScene, needed);
    if (std::size_t needed = reach(table.subtitles); subtitleTexts < needed)
        problem += fmt::format("{}SubtiteleTexts has {} texts, its text table needs {}",
                               problem.empty() ? "" : "; ", subtitleTexts, needed);
    return problem;
}

std::size_t languagePicture(Language language) {
    return language == Language::English ? 1 : 0;
}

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
