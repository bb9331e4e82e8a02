/*
 * Holds the text table of level one, written out in full instead of extending the shared pause
 * menu rows, because its numbering differs: "Setting" is 2 and 19 here but 1 there. Labels such as
 * "Back" recur under several indices, so a change of wording has to be made at each of them.
 */
#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

// Level one: the main menu that the level opens with (0-17) and its pause menu (18-45). Element 36
// has no row and keeps what the scene holds in both languages.
const TextTable& darvikCharacterTable() {
    // Built on the first call, which converts every Farsi text once; later calls reuse the result.
    // The index in each row is what counts, not its place in the list: after the gap at 36, row 37
    // sits at position 36. A new row therefore needs an unused index of its own. The second list
    // stays empty.
    static const TextTable table{
        {
            row(0, "Countinue", kContinueFa),
            // In Farsi the level opens with "start of the story" rather than "new game".
            row(1, "NewGame", "شروع داستان"),
            row(2, "Setting", kSettingFa),
            row(3, "About Us", kAboutUsFa),
            row(4, "Sound", kSoundFa),
            row(5, "Quality", kQualityFa),
            row(6, "FrameRate", kFrameRateFa),
            row(7, "Back", kBackFa),
            row(8, "Low Quality", kLowQualityFa),
            row(9, "High Qulity", kHighQualityFa),
            row(10, "Cinematic \n 30FPS ", kFps30Fa),
            row(11, "Smooth execution \n 60FPS ", kFps60Fa),
            row(12, "Fast \n MAX \n Suitable for 90Hz screens and above", kFpsMaxFa),
            row(13, "My Games", kMyGamesFa),
            row(14, kDesignerCredit, kDesignerCreditFa),
            row(15, "Back", kBackFa),
            row(16, kOtherGameTitle, kOtherGameTitleFa),
            row(17, "Download", kDownloadFa),
            row(18, "Countinue", kContinueFa),
            row(19, "Setting", kSettingFa),
            row(20, "About Us", kAboutUsFa),
            row(21, "Game Manual", kGameManualFa),
            row(22, "My Games", kMyGamesFa),
            row(23, kDesignerCredit, kDesignerCreditFa),
            row(24, "Back", kBackFa),
            row(25, kOtherGameTitle, kOtherGameTitleFa),
            row(26, "Download", kDownloadFa),
            row(27, "Commenting", kCommentingFa),
            row(28, "Sound", kSoundFa),
            row(29, "FrameRate", kFrameRateFa),
            row(30, "Back", kBackFa),
            row(31, "Low Quality", kLowQualityFa),
            row(32, "High Qulity", kHighQualityFa),
            row(33, "Cinematic \n 30FPS ", kFps30Fa),
            row(34, "Smooth execution \n 60FPS", kFps60Fa),
            row(35, "Fast \n MAX \n Suitable for 90Hz screens and above", kFpsMaxFa),
            row(37, "View the game manual", kViewGameManualFa),
            row(38, "Back", kBackFa),
            row(39, "Please Wait", kPleaseWaitFa),
            row(40, "Quality", kQualityFa),
            row(41, "Back", kBackFa),
            row(42, "Return To Home", kReturnToHomeFa),
            row(43, "Are You Sure?", kAreYouSureFa),
            row(44, "Yes", kYesFa),
            row(45, "No", kNoFa),
        },
        {},
    };
    // The table is static, so the reference stays valid after the call and callers share one
    // unchanging copy.
    return table;
}

} // namespace umbra
