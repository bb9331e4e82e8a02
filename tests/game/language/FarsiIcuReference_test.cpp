#include "game/language/FarsiDisplayForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <vector>

namespace umbra {
namespace {

// ICU's own answer for one line: Arabic shaping, then the visual order of a right-to-left
// paragraph. Two known differences are evened out here: ICU keeps ZWNJ, which the display
// form drops, and leaves hamza as U+0621 where the display form uses its isolated form.
// Lines whose rules differ outright are not in the corpus: combining marks (ICU turns them
// into the spacing forms of U+FE70-FE7F), Latin words and digit groups such as "1.5" or
// "12:30" (the bidi algorithm keeps those left to right, the display form reverses them).
std::string icuDisplayForm(const std::string& line) {
    const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(line);
    UErrorCode status = U_ZERO_ERROR;
    std::vector<UChar> shaped(std::size_t(logical.length()) + 1);
    const int32_t shapedLength = u_shapeArabic(
        logical.getBuffer(), logical.length(), shaped.data(), int32_t(shaped.size()),
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), shaped.data(), shapedLength, UBIDI_RTL, nullptr, &status);
    std::vector<UChar> visual(std::size_t(shapedLength) + 1);
    const int32_t visualLength =
        ubidi_writeReordered(bidi.get(), visual.data(), int32_t(visual.size()), 0, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    icu::UnicodeString result(visual.data(), visualLength);
    result.findAndReplace(icu::UnicodeString(UChar(0x200C)), icu::UnicodeString());
    result.findAndReplace(icu::UnicodeString(UChar(0x0621)), icu::UnicodeString(UChar(0xFE80)));
    std::string out;
    return result.toUTF8String(out);
}

class AgreesWithIcu : public testing::TestWithParam<const char*> {};

TEST_P(AgreesWithIcu, OnOneLine) {
    EXPECT_EQ(toDisplayForm(GetParam()), icuDisplayForm(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, AgreesWithIcu,
    testing::Values("ادامه", "بازی جدید", "تنظیمات", "بازگشت به خانه", " لطفا صبر کنید . . .",
                    "به نظرم یه چیزی راجب چاه خشک شده طبیعی نیست", "باید ببینم داخل بوستان چه خبره",
                    "گرافیک بازی تغییر کرد", "فریم ریت بازی تغییر کرد",
                    "     دارویک : زمان می‌گذرد",
                    "     دارویک : اشتباهات گذشته ما فراموش شده‌اند",
                    "     دارویک : ولی ...", "     دارویک : کسی اینجا نیست؟", "     دارویک : نه!",
                    "     ؟؟؟؟ : مطمئنی؟", "     دارویک : خدایا کمکم کن", "     دارویک : لطفا",
                    "یک چاقو در سنگ است",
                    "این نمی‌تواند بی‌معنی باشد؛ حتما دلیلی دارد",
                    "پدرم در کتابش گفته بود چه کنم", "هوا دارد بدتر می‌شود",
                    "بوی جسد می‌آید", "منطقه ۱۳", "سال ۱۴۰۲ بود", "30 فریم", "۶۰ فریم در ثانیه",
                    "سلام", "لا", "بلال و لاله", "آب", "مؤمن", "مسئله", "جزء کوچک", "ژاله و پژواک",
                    "گوشی همراه", "خانهٔ پدری", "علی", "بچه‌ها!", "کجا؟ کجا؟"));

} // namespace
} // namespace umbra
