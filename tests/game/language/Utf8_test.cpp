/*
 * Checks the conversion between UTF-8 bytes and code points both ways, and the search for the
 * first bad byte. Good text must survive the round trip unchanged. Each damaged input is a table
 * row that one parameterised test puts through the decoder and the search.
 */
#include "game/language/Utf8.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace umbra {
namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
    // The characters take 1, 2, 2, 3 and 4 bytes in turn, 12 in all.
    const std::string text = "A\u00E9\u0627\uFEFB\U0001F600";
    const std::vector<char32_t> cps = codepoints(text);
    EXPECT_EQ(cps, (std::vector<char32_t>{U'A', U'\u00E9', U'\u0627', U'\uFEFB', U'\U0001F600'}));
    EXPECT_EQ(toUtf8(cps), text);
    EXPECT_EQ(firstInvalidUtf8(text), std::nullopt);
}

struct BadInput {
    const char* what;
    std::string bytes;
    std::vector<char32_t> decoded;
    // A byte offset, not a character index: in the last row D8 A7 decode to one character, and the
    // bad FF sits at 2.
    std::size_t badAt;
};

class Utf8Invalid : public testing::TestWithParam<BadInput> {};

// One U+FFFD per maximal ill-formed subpart; the good text around it survives.
TEST_P(Utf8Invalid, BecomesReplacementAndKeepsTheRest) {
    const BadInput& in = GetParam();
    EXPECT_EQ(codepoints(in.bytes), in.decoded) << in.what;
    EXPECT_EQ(firstInvalidUtf8(in.bytes), in.badAt) << in.what;
}

constexpr char32_t R = kReplacementChar;

// A hex escape swallows every hex digit after it, so literals are split before a following a or b.
// E2 82 begins a valid sequence and gives one replacement; A0 cannot follow ED, so those three
// bytes give three.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Invalid,
                         testing::Values(BadInput{"stray continuation",
                                                  "a\x80"
                                                  "b",
                                                  {U'a', R, U'b'},
                                                  1},
                                         BadInput{"truncated at end", "a\xD8", {U'a', R}, 1},
                                         BadInput{"truncated before ASCII",
                                                  "\xE2\x82"
                                                  "a",
                                                  {R, U'a'},
                                                  0},
                                         BadInput{"overlong", "\xC0\xAF", {R, R}, 0},
                                         BadInput{"surrogate", "\xED\xA0\x80", {R, R, R}, 0},
                                         BadInput{"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, 0},
                                         BadInput{"invalid byte", "\xD8\xA7\xFF", {U'\u0627', R}, 2}));

TEST(Utf8, EncodesUnencodableCodePointsAsReplacement) {
    EXPECT_EQ(toUtf8(std::vector<char32_t>{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

} // namespace
} // namespace umbra
