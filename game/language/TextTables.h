#pragma once

#include "engine/core/Math.h"
#include "engine/core/Refs.h"
#include "engine/core/Script.h"
#include "game/language/LanguageSwitch.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class Text;

// One row of a scene's text table: the element at `index` of the script's `TextsInScene` (or
// `SubtiteleTexts`) array takes `english`, or `farsi` (already in the stored display form).
// `farsiKeepsScene` marks the rows whose Farsi branch leaves the element as the scene holds it.
struct TextRow {
    int index = 0;
    std::string english;
    std::string farsi;
    bool farsiKeepsScene = false;
};

struct TextTable {
    std::vector<TextRow> texts;     // rows of `TextsInScene`
    std::vector<TextRow> subtitles; // rows of `SubtiteleTexts`
};

// The tables of the six conversion operations of episode one, built once.
const TextTable& gameLogoMenuTable();          // GameLogoMenu.ConvertTextLanguage
const TextTable& darvikCharacterTable();       // DarvikCharacter.ConvertTextLanguage
const TextTable& darvikCharacterLevel2Table(); // DarvikCharacter_Level2.ConvertTextLanguage
const TextTable& level3Table();                // DarvikCharacter2.ConvertTextLanguage_Level3
const TextTable& level4Table();                // DarvikCharacter2.ConvertTextLanguage_Level4
const TextTable& level5Table();                // DarvikCharacter2.ConvertTextLanguage_Level5

// Writes a table's rows in one language: every text row into its element of `textsInScene` (in Farsi
// the rows that keep the scene's text are skipped), every subtitle row into `subtitleTexts` with the
// language's alignment. Elements that no table row names are left alone. A row whose element is
// missing (the array is too short, or the element is none) is skipped with a log line naming the
// array as `owner`'s class describes it.
void applyTextTable(const Script& owner, const TextTable& table, Language language,
                    const std::vector<ComponentRef<Text>>& textsInScene,
                    const std::vector<ComponentRef<Text>>& subtitleTexts = {});

// What `owner`'s arrays lack for a table: empty when `textsInScene` and `subtitleTexts` elements
// reach every row, else the shortfall, for the script's scene check.
std::string textTableProblem(const Script& owner, const TextTable& table,
                             const std::vector<ComponentRef<Text>>& textsInScene,
                             const std::vector<ComponentRef<Text>>& subtitleTexts = {});

// The material that a conversion switches along with its texts.
// Element of a two-picture array (`MoveHelpImage`, `Books_Level3`) that a language shows.
std::size_t languagePicture(Language language); // English 1, Farsi 0
// Elements such an array needs for every language.
std::size_t languagePictureCount();
// Font of the six number texts of the level-three book (a font name of the scenes).
std::string_view bookNumberFont(Language language); // "Bangers" / "Koodak"
// Scale of `SubtiteleBG`: mirrored horizontally behind English lines.
Vec3 subtitleBackgroundScale(Language language);

} // namespace umbra
