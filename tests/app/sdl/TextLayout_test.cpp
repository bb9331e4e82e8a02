#include "app/sdl/TextLayout.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"
#include "game/language/Utf8.h"

#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

// Every glyph 10 pixels wide: widths are counts of code points.
float tenEach(char32_t) {
    return 10;
}

std::u32string u32(std::string_view utf8) {
    auto cps = codepoints(utf8);
    return {cps.begin(), cps.end()};
}

std::vector<std::string> lines(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const auto& l : layoutText(u32(text), width, tenEach))
        out.push_back(toUtf8(std::vector<char32_t>(l.glyphs.begin(), l.glyphs.end())));
    return out;
}

struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> expected;
};

class LatinLayout : public testing::TestWithParam<Case> {};

TEST_P(LatinLayout, BreaksAsExpected) {
    EXPECT_EQ(lines(GetParam().text, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatinLayout,
    testing::Values(Case{"fits", "New game", 200, {"New game"}},
                    Case{"no_limit", "a long line that never wraps", 0, {"a long line that never wraps"}},
                    Case{"wraps_at_spaces", "one two three four", 90, {"one two", "three", "four"}},
                    Case{"spaces_kept_when_it_fits", "  five  ", 100, {"  five  "}},
                    Case{"space_run_dropped_at_break", "aaa   bbb", 50, {"aaa", "bbb"}},
                    Case{"long_word_alone", "a verylongword b", 50, {"a", "verylongword", "b"}},
                    Case{"explicit_breaks_stay", "one \n two", 500, {"one ", " two"}},
                    Case{"empty_line_kept", "a\n\nb", 500, {"a", "", "b"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FarsiLayout, AStoredFarsiLineKeepsItsFirstWordsTheRightmostOnTheFirstLine) {
    // Logical "one two three" in Farsi: the stored form reads "three two one" left to right.
    std::string stored = toDisplayForm("یک دو سه");
    ASSERT_EQ(lines(stored, 0).size(), 1u);
    // Room for two short words: "one two" (the right end of the stored line) stays on top.
    auto wrapped = lines(stored, 55);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0], toDisplayForm("یک دو"));
    EXPECT_EQ(wrapped[1], toDisplayForm("سه"));
}

TEST(FarsiLayout, ExplicitBreaksStayWhereTheTextPutsThem) {
    std::string stored = toDisplayForm(kFps30Fa);
    auto out = lines(stored, 1000);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0] + "\n" + out[1], stored);
}

TEST(FarsiLayout, GlyphsStayInStoredOrderWithinALine) {
    std::string stored = toDisplayForm(kContinueFa);
    auto laid = layoutText(u32(stored), 0, tenEach);
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].glyphs, u32(stored));
    EXPECT_FLOAT_EQ(laid[0].width, 10.0f * float(u32(stored).size()));
}

TEST(FarsiLayout, ALongHintWrapsIntoLinesOfConsecutiveWordsFirstWordsOnTop) {
    std::string logical(kWellHintFa);
    std::string stored = toDisplayForm(logical);
    auto out = lines(stored, 160);
    ASSERT_GT(out.size(), 2u);
    // The stored line is the last line, then the one before it, ... then the first, left to right.
    std::string joined;
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        joined += (joined.empty() ? "" : " ") + *it;
    EXPECT_EQ(joined, stored);
    // And the first line is what the first words of the reading order look like.
    bool found = false;
    for (std::size_t i = 0; i <= logical.size() && !found; ++i)
        if (i == logical.size() || logical[i] == ' ') found = toDisplayForm(logical.substr(0, i)) == out[0];
    EXPECT_TRUE(found) << out[0];
}

TEST(StoredDirection, FarsiFormsReadRightToLeftAndLatinDoesNot) {
    EXPECT_TRUE(storedRightToLeft(u32(toDisplayForm(kContinueFa))));
    EXPECT_TRUE(storedRightToLeft(u32(toDisplayForm(kFps30Fa))));
    EXPECT_FALSE(storedRightToLeft(u32("Continue 30")));
    EXPECT_FALSE(storedRightToLeft(U""));
}

} // namespace
} // namespace umbra::sdl
