/*
 * Supplies the launch wizard's wording as one constant table that pairs each element index with
 * its English and Farsi text. Nothing here touches the scene: applyTextTable takes the table,
 * finds the element at each row's index and writes one of the two texts into it. Rows made with
 * englishOnly are given no Farsi text, and a switch to Farsi passes over them. The table has no
 * subtitle rows.
 */
#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

// The launch wizard. Its Farsi branch writes only the graphics page and the main canvas (0-4,
// 18-44): the warning, rating and frame-rate pages keep whatever the scene shows (5-17).
const TextTable& gameLogoMenuTable() {
    // Built on the first call and shared by later ones. A row is tied to its element by the index
    // it names, not by its place in the list, so changing a number moves the text to another
    // element. Repeated wording still needs a row per element: "Frame Rate" stands at 12 and 24,
    // and of these two only 24 is written in Farsi. The highest index, 44, makes textTableProblem
    // ask for 45 elements. The empty second list needs no elements, so callers may leave out the
    // subtitle array.
    static const TextTable table{
        {
            row(0, "Graphic", kGraphicFa),
            row(1,
                "If your device does not have a good processing power, choosing the low quality option will "
                "improve the speed of the game.",
                "اگر دستگاه شما قدرت پردازش خوبی ندارد، انتخاب گزینه کیفیت پایین سرعت بازی را بیشتر می کند."),
            row(2, "Low Quality", kLowQualityFa),
            row(3, "High Quality", kHighQualityFa),
            row(4, "Continue", kContinueFa),
            englishOnly(
                5, "Attention \nThe game contains some frightening scenes, which may not be suitable for "
                   "children, people with heart disease, people with special diseases related to fear, "
                   "etc."),
            englishOnly(6, "I understand and I have no problem with this"),
            englishOnly(7, "I realized; It is better to give up the experience of this game"),
            englishOnly(8, "I would be happy to tell you what you think about the game"),
            englishOnly(9, "Yes, Sure"),
            englishOnly(10, "I need to think more"),
            englishOnly(11, "Please Wait"),
            englishOnly(12, "Frame Rate"),
            englishOnly(13, "Cinematic \n 30FPS "),
            englishOnly(14, "Smooth execution \n 60FPS "),
            englishOnly(15, "Fast \n MAX \n Suitable for 90Hz screens and above"),
            englishOnly(16,
                        "If your device does not have a suitable processing power to run the game with the "
                        "desired frame rate, choosing higher frame rates does not affect the speed of the "
                        "game."),
            englishOnly(17, "Continue"),
            row(18, "Continue", kContinueFa),
            row(19, "New Game", kNewGameFa),
            row(20, "Setting", kSettingFa),
            row(21, "About Us", kAboutUsFa),
            row(22, "Sound", kSoundFa),
            row(23, "Graphic", kGraphicFa),
            row(24, "Frame Rate", kFrameRateFa),
            row(25, "Back", kBackFa),
            row(26, "High Quality", kHighQualityFa),
            row(27, "Low Quality", kLowQualityFa),
            row(28, "Cinematic \n 30FPS ", kFps30Fa),
            row(29, "Smooth execution \n 60FPS", kFps60Fa),
            row(30, "Fast \n MAX \n Suitable for 90Hz screens and above", kFpsMaxFa),
            row(31, "Other Games", "بازی های دیگر"),
            row(32, kDesignerCredit, kDesignerCreditFa),
            row(33, "Back", kBackFa),
            row(34, kOtherGameTitle, kOtherGameTitleFa),
            row(35, "Umbravale \n Part 2 ", "آمبراویل \n قسمت دوم"),
            row(36, "Write a Comment", "نوشتن نظر"),
            row(37, "Follow us on social media to find out when the game will be released", kFollowUsFa),
            row(38, "Back", kBackFa),
            row(39, "Download", kDownloadFa),
            row(40, "More", "بیشتر"),
            row(41, "All your saves will be lost when you restart the game",
                "با شروع دوباره بازی، همه ذخیره های شما از بین می رود"),
            row(42, "I know I want to play from the beginning", "می دانم، می خواهم از اول بازی کنم"),
            row(43, "Cancel", "انصراف"),
            row(44, "Introduce To Friends", kIntroduceToFriendsFa),
        },
        {},
    };
    // The table has static storage, so the reference stays valid after the call and callers need
    // no copy of the rows.
    return table;
}

} // namespace umbra
