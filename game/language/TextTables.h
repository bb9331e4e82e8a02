#pragma once

#include <string>
#include <vector>

namespace umbra {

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

} // namespace umbra
