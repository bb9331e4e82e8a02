#pragma once

#include "game/language/TextTables.h"

#include <string_view>
#include <vector>

// Building blocks of the text tables: rows from logical Farsi, and the labels and rows that several
// tables share. Farsi is written here as a translator types it; rows store its display form.
namespace umbra::text_rows {

TextRow row(int index, std::string_view english, std::string_view farsiLogical);
// A row whose Farsi branch leaves the element as the scene holds it.
TextRow englishOnly(int index, std::string_view english);

// The rows that the pause menus of levels two to five share: 0-17 and 19-21 (18 has no row).
std::vector<TextRow> pauseMenuRows();
// Those rows and the rows 22-26 of levels three to five, whose restart question each level spells
// its own way.
std::vector<TextRow> pauseMenuRowsOfLevels3To5(std::string_view areYouSure);

// The product's own details on the about pages.
inline constexpr std::string_view kDesignerCredit = "Designed and developed by \n Umbravale Studio";
inline constexpr std::string_view kDesignerCreditFa = "طراحی و ساخت \n استودیو آمبراویل";
inline constexpr std::string_view kOtherGameTitle = "Pelto";
inline constexpr std::string_view kOtherGameTitleFa = "پلتو";

// Labels of several tables (the short ones of every menu are in FarsiTexts.h).
inline constexpr std::string_view kAboutUsFa = "درباره ما";
inline constexpr std::string_view kGraphicFa = "گرافیک";
inline constexpr std::string_view kQualityFa = "کیفیت";
inline constexpr std::string_view kFrameRateFa = "فریم ریت";
inline constexpr std::string_view kLowQualityFa = "کیفیت پایین";
inline constexpr std::string_view kHighQualityFa = "کیفیت بالا";
inline constexpr std::string_view kFps60Fa = "اجرای روان \n 60 فریم";
inline constexpr std::string_view kFpsMaxFa = "سریع \n حداکثر \n مناسب برای نمایشگرهای 90 هرتز و بالاتر";
inline constexpr std::string_view kGameManualFa = "راهنمای بازی";
inline constexpr std::string_view kViewGameManualFa = "مشاهده راهنمای بازی";
inline constexpr std::string_view kMyGamesFa = "بازی های من";
inline constexpr std::string_view kDownloadFa = "دانلود";
inline constexpr std::string_view kCommentingFa = "ثبت نظر";
inline constexpr std::string_view kYesFa = "بله";
inline constexpr std::string_view kAreYouSureFa = "آیا مطمئن هستید؟";
inline constexpr std::string_view kIntroduceToFriendsFa = "معرفی به دوستان";
inline constexpr std::string_view kFollowUsFa =
    "برای اطلاع از زمان انتشار بازی، ما را در شبکه های اجتماعی دنبال کنید";

} // namespace umbra::text_rows
