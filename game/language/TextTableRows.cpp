/*
 * Builds the text rows that several level tables share. The Farsi is converted as each row is
 * made, so a finished table already holds display forms and needs no shaping when read.
 */
#include "game/language/TextTableRows.h"

#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"

#include <string>

namespace umbra::text_rows {

TextRow row(int index, std::string_view english, std::string_view farsiLogical) {
    return {index, std::string(english), toDisplayForm(farsiLogical), false};
}

// Sets the last field and leaves the Farsi empty, the reverse of what row() does.
TextRow englishOnly(int index, std::string_view english) {
    return {index, std::string(english), {}, true};
}

// Each row carries its own index because position is no substitute: with 18 absent, row 19 sits at
// position 18. Every call returns a fresh vector, which callers may extend.
std::vector<TextRow> pauseMenuRows() {
    return {
        row(0, "Countinue", kContinueFa),
        row(1, "Setting", kSettingFa),
        row(2, "About Us", kAboutUsFa),
        row(3, "Sound", kSoundFa),
        row(4, "Quality", kQualityFa),
        row(5, "FrameRate", kFrameRateFa),
        row(6, "Back", kBackFa),
        row(7, "Low Quality", kLowQualityFa),
        row(8, "High Qulity", kHighQualityFa),
        row(9, "Cinematic \n 30FPS ", kFps30Fa),
        row(10, "Smooth execution \n 60FPS ", kFps60Fa),
        row(11, "Fast \n MAX \n Suitable for 90Hz screens and above", kFpsMaxFa),
        row(12, "Game Manual", kGameManualFa),
        row(13, "My Games", kMyGamesFa),
        row(14, kDesignerCredit, kDesignerCreditFa),
        row(15, "Back", kBackFa),
        row(16, kOtherGameTitle, kOtherGameTitleFa),
        row(17, "Download", kDownloadFa),
        row(19, "View the game manual", kViewGameManualFa),
        row(20, "Back", kBackFa),
        row(21, "Please Wait", kPleaseWaitFa),
    };
}

// The question is copied into its row, so the view only has to live for the call.
std::vector<TextRow> pauseMenuRowsOfLevels3To5(std::string_view areYouSure) {
    std::vector<TextRow> rows = pauseMenuRows();
    rows.push_back(row(22, "Commenting", kCommentingFa));
    rows.push_back(row(23, "New Game", kNewGameFa));
    rows.push_back(row(24, areYouSure, kAreYouSureFa));
    rows.push_back(row(25, "Yes", kYesFa));
    rows.push_back(row(26, "No", kNoFa));
    return rows;
}

} // namespace umbra::text_rows
