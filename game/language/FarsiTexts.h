#pragma once

#include <string_view>

// Farsi texts in logical order, as a translator writes them. Scripts draw
// toDisplayForm(kX), never these strings themselves.
namespace umbra {

// Objective hints ("Target_Help"): the dried-up well, then the park.
inline constexpr std::string_view kWellHintFa = "به نظرم یه چیزی راجب چاه خشک شده طبیعی نیست";
inline constexpr std::string_view kParkHintFa = "باید ببینم داخل بوستان چه خبره";

// Settings notices of the launch wizard and the main menu.
inline constexpr std::string_view kGraphicsChangedFa = "گرافیک بازی تغییر کرد";
inline constexpr std::string_view kFrameRateChangedFa = "فریم ریت بازی تغییر کرد";

// Menu labels.
inline constexpr std::string_view kContinueFa = "ادامه";
inline constexpr std::string_view kNewGameFa = "بازی جدید";
inline constexpr std::string_view kSettingFa = "تنظیمات";
inline constexpr std::string_view kSoundFa = "صدا";
inline constexpr std::string_view kBackFa = "بازگشت";
inline constexpr std::string_view kReturnToHomeFa = "بازگشت به خانه";
inline constexpr std::string_view kNoFa = "خیر";
inline constexpr std::string_view kFps30Fa = "سینمایی \n 30 فریم";
// The leading space is part of the label: it ends up at the left edge.
inline constexpr std::string_view kPleaseWaitFa = " لطفا صبر کنید . . .";

} // namespace umbra
