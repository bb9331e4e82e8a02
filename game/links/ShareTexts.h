#pragma once

#include <string_view>

// Farsi share texts in logical order. Share sheets and store apps shape Farsi themselves, so the
// invitation goes out as written; only the Myket subject is sent in the stored display form.
namespace umbra::links {

inline constexpr std::string_view kInvitationFa = "هنوز آمبراویل ۲ رو بازی نکردی؟؟؟\n"
                                                  "سریع از لینک زیر دانلودش کن:\n";
inline constexpr std::string_view kMyketSubjectFa = "من آمبراویل ۲ رو بازی کردم و خیلی خوشم اومد";

} // namespace umbra::links
