#include "game/language/FarsiDisplayForm.h"
#include "game/language/Utf8.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace umbra {
namespace {

std::string hex(std::string_view utf8) {
    std::string out;
    for (const char32_t c : codepoints(utf8))
        out += fmt::format("{}U+{:04X}", out.empty() ? "" : " ", unsigned(c));
    return out;
}

struct Case {
    const char* what;
    const char* logical;
    const char* stored; // code points, left to right as drawn
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class DisplayFormCase : public testing::TestWithParam<Case> {};

TEST_P(DisplayFormCase, StoresTheDrawnCodePoints) {
    EXPECT_EQ(hex(toDisplayForm(GetParam().logical)), GetParam().stored);
}

// Each letter between two behs. A backward-only letter takes its final form and leaves the
// second beh alone; a dual-joining letter is medial and the second beh final.
INSTANTIATE_TEST_SUITE_P(BackwardOnlyLetters, DisplayFormCase,
                         testing::Values(Case{"alef", "باب", "U+FE8F U+FE8E U+FE91"},
                                         Case{"alef madda", "بآب", "U+FE8F U+FE82 U+FE91"},
                                         Case{"alef hamza above", "بأب", "U+FE8F U+FE84 U+FE91"},
                                         Case{"alef hamza below", "بإب", "U+FE8F U+FE88 U+FE91"},
                                         Case{"dal", "بدب", "U+FE8F U+FEAA U+FE91"},
                                         Case{"thal", "بذب", "U+FE8F U+FEAC U+FE91"},
                                         Case{"reh", "بربب", "U+FE90 U+FE91 U+FEAE U+FE91"},
                                         Case{"zain", "بزب", "U+FE8F U+FEB0 U+FE91"},
                                         Case{"jeh", "بژب", "U+FE8F U+FB8B U+FE91"},
                                         Case{"waw", "بوب", "U+FE8F U+FEEE U+FE91"},
                                         // Forms-B has only its isolated and final forms.
                                         Case{"alef maksura", "بىب", "U+FE8F U+FEF0 U+FE91"}));

// Forms-A for peh, tcheh, keheh, gaf and Farsi yeh; Forms-B for heh.
INSTANTIATE_TEST_SUITE_P(DualJoiningLetters, DisplayFormCase,
                         testing::Values(Case{"heh", "بهب", "U+FE90 U+FEEC U+FE91"},
                                         Case{"farsi yeh", "بیب", "U+FE90 U+FBFF U+FE91"},
                                         Case{"keheh", "بکب", "U+FE90 U+FB91 U+FE91"},
                                         Case{"gaf", "بگب", "U+FE90 U+FB95 U+FE91"},
                                         Case{"peh", "بپب", "U+FE90 U+FB59 U+FE91"},
                                         Case{"tcheh", "بچب", "U+FE90 U+FB7D U+FE91"},
                                         Case{"isolated", "ی ک گ", "U+FB92 U+0020 U+FB8E U+0020 U+FBFC"},
                                         Case{"initial and final", "یک", "U+FB8F U+FBFE"}));

INSTANTIATE_TEST_SUITE_P(LamAlef, DisplayFormCase,
                         testing::Values(Case{"alone", "لا", "U+FEFB"},
                                         Case{"after a joining letter", "بلا", "U+FEFC U+FE91"},
                                         Case{"inside a word", "سلام", "U+FEE1 U+FEFC U+FEB3"},
                                         Case{"after alef", "الا", "U+FEFB U+FE8D"},
                                         Case{"after a space", "ب لا", "U+FEFB U+0020 U+FE8F"},
                                         Case{"alef madda", "لآ", "U+FEF5"},
                                         Case{"alef hamza above, final", "بلأ", "U+FEF8 U+FE91"},
                                         Case{"lam without alef", "لب", "U+FE90 U+FEDF"},
                                         Case{"fatha on the lam", "لَا", "U+064E U+FEFB"}));

// Marks keep their code points, are skipped when finding neighbours and, reversed with
// their letter, stand just before it.
INSTANTIATE_TEST_SUITE_P(
    CombiningMarks, DisplayFormCase,
    testing::Values(Case{"fatha", "بَب", "U+FE90 U+064E U+FE91"}, Case{"shadda", "برّ", "U+0651 U+FEAE U+FE91"},
                    Case{"shadda and fatha", "ب\u0651\u064Eب", "U+FE90 U+064E U+0651 U+FE91"},
                    Case{"mark on a lone letter", "دُ", "U+064F U+FEA9"}));

// Hamza has only an isolated form and joins neither side. ZWNJ breaks joining like a
// space, ZWJ joins like tatweel; neither is kept.
INSTANTIATE_TEST_SUITE_P(
    HamzaAndJoiningControls, DisplayFormCase,
    testing::Values(Case{"hamza after a letter", "جزء", "U+FE80 U+FEB0 U+FE9F"},
                    Case{"hamza between letters", "بءب", "U+FE8F U+FE80 U+FE8F"},
                    Case{"zwnj", "بی\u200Cب", "U+FE8F U+FBFD U+FE91"},
                    Case{"zwnj before a space", "بی\u200C ب", "U+FE8F U+0020 U+FBFD U+FE91"},
                    Case{"zwj", "ب\u200D", "U+FE91"}, Case{"tatweel", "بـب", "U+FE90 U+0640 U+FE91"}));

INSTANTIATE_TEST_SUITE_P(
    Order, DisplayFormCase,
    testing::Values(Case{"farsi digits keep their order", "منطقه ۱۳",
                         "U+06F1 U+06F3 U+0020 U+FEEA U+FED8 U+FEC4 U+FEE8 U+FEE3"},
                    Case{"digits alone", "۱۳", "U+06F1 U+06F3"},
                    Case{"ascii digits", "30 فریم", "U+FEE2 U+FBFE U+FEAE U+FED3 U+0020 U+0033 U+0030"},
                    Case{"two numbers", "۱۲ و ۳۴", "U+06F3 U+06F4 U+0020 U+FEED U+0020 U+06F1 U+06F2"},
                    Case{"question mark opens the line", "کی؟", "U+061F U+FBFD U+FB90"},
                    Case{"separators between digits are reversed", "1.5", "U+0035 U+002E U+0031"},
                    Case{"latin is reversed too", "Back", "U+006B U+0063 U+0061 U+0042"},
                    Case{"leading spaces become trailing", "  ب", "U+FE8F U+0020 U+0020"}));

INSTANTIATE_TEST_SUITE_P(
    Lines, DisplayFormCase,
    testing::Values(Case{"empty", "", ""}, Case{"only a break", "\n", "U+000A"},
                    Case{"spaces next to a break stay", " الف  \n  ب ",
                         "U+FED2 U+FEDF U+FE8D U+0020 U+0020 U+0020 U+000A U+0020 U+0020 U+0020 U+FE8F"},
                    Case{"lines keep their order", "ب\nد\nر", "U+FE8F U+000A U+FEA9 U+000A U+FEAD"}));

TEST(DisplayForm, ContinueIsStoredAsGiven) {
    EXPECT_EQ(hex(toDisplayForm("ادامه")), "U+FEEA U+FEE3 U+FE8D U+FEA9 U+FE8D");
}

// The stored line is the reversed sentence, " : ", the reversed name and the margin, so that
// right-aligned it reads name first with five spaces at the right edge.
TEST(DisplayForm, SubtitleLineEndsWithSpeakerAndMargin) {
    const std::string name = "دارویک";
    const std::string sentence = "زمان می\u200Cگذرد";
    const std::string stored = toDisplayForm("     " + name + " : " + sentence);
    EXPECT_EQ(stored, toDisplayForm(sentence) + " : " + toDisplayForm(name) + "     ");
    EXPECT_EQ(hex(toDisplayForm(name)), "U+FB8F U+FBFE U+FEED U+FEAD U+FE8D U+FEA9");
}

TEST(DisplayForm, IllFormedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(toDisplayForm("\xFF"
                            "سلام"),
              toDisplayForm("سلام") + "\uFFFD");
    EXPECT_EQ(hex(toDisplayForm("ب\xD8")), "U+FFFD U+FE8F");
}

} // namespace
} // namespace umbra
