/*
 * Checks how the saved EnglishLanguage flag selects a language, and what that choice does to
 * conversions, the two help books and a single Text. The first test runs a table of flag values,
 * each in a new game. The second passes one Text through setLine three times, so each call starts
 * from what the one before left.
 */
#include "engine/ui/Widgets.h"
#include "game/language/LanguageSwitch.h"
#include "tests/game/links/RecordingGame.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace umbra::test {

namespace {

struct FlagCase {
    std::optional<int> flag; // nothing: the key was never written
    std::string branch;      // "english", "farsi" or "" for none
    bool englishBook;
    bool farsiBook;
};

// Added to the failure messages, since the checks run in a loop and would not otherwise say which
// flag failed.
std::string label(const FlagCase& c) {
    return c.flag ? "EnglishLanguage " + std::to_string(*c.flag) : std::string("EnglishLanguage absent");
}

// Both books start shown, so that "leaves both" differs from every branch.
const FlagCase kFlags[] = {
    {std::nullopt, "farsi", false, true},
    {0, "farsi", false, true},
    {1, "english", true, false},
    {2, "", true, true},
    {-1, "", true, true},
};

} // namespace

TEST(LanguageSwitch, TheFlagChoosesTheBranchOfAConversionAndTheHelpBook) {
    for (const FlagCase& c : kFlags) {
        RecordingGame g;
        if (c.flag) g.save.set(keys::EnglishLanguage, *c.flag);
        g.load(R"({"objects": [{"name": "HelpBook_En"}, {"name": "HelpBook_Fa"}]})");
        GameObject* english = g.game.findPath("/HelpBook_En");
        GameObject* farsi = g.game.findPath("/HelpBook_Fa");

        // Both callbacks append, so running the two of them would give "englishfarsi" and fail as
        // surely as running the wrong one.
        std::string ran;
        convertByLanguage(
            g.game, [&] { ran += "english"; }, [&] { ran += "farsi"; });
        EXPECT_EQ(ran, c.branch) << label(c);

        // With a flag of 2 or -1 neither book is touched, so both stay shown.
        showHelpBook(g.game, english, farsi);
        EXPECT_EQ(english->activeSelf(), c.englishBook) << label(c);
        EXPECT_EQ(farsi->activeSelf(), c.farsiBook) << label(c);
        // Nothing in the choice writes the flag.
        EXPECT_EQ(g.save.has(keys::EnglishLanguage), c.flag.has_value()) << label(c);
    }
}

TEST(LanguageSwitch, ALineIsWrittenInTheLanguageWithItsAlignmentOrLeftAsItIs) {
    Text text;
    text.text = "as the scene has it";
    text.alignment = 4;
    // Unchanged must leave the alignment alone as well as the words, hence the check that 4 is
    // still there.
    setLine(text, Language::Unchanged, "Continue", "ادامه");
    EXPECT_EQ(text.text, "as the scene has it");
    EXPECT_EQ(text.alignment, 4);

    setLine(text, Language::English, "Continue", "ادامه");
    EXPECT_EQ(text.text, "Continue");
    EXPECT_EQ(text.alignment, kEnglishAlignment);

    setLine(text, Language::Farsi, "Continue", "ادامه");
    EXPECT_EQ(text.text, "ﻪﻣﺍﺩﺍ");
    EXPECT_EQ(text.alignment, kFarsiAlignment);
}

} // namespace umbra::test
