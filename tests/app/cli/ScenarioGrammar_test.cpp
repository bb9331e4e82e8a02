/*
 * Feeds one scenario line at a time to the parser and judges it by the string parseError makes of
 * the outcome: "parsed", or the text of the error. Accepted lines must give exactly "parsed";
 * refused ones must give a message containing the expected fragment. The scenarios are parsed but
 * never run, so references such as /A need no scene behind them.
 */
#include "app/cli/Scenario.h"
#include "app/cli/ScenarioGrammar.h"

#include <gtest/gtest.h>

namespace umbra {
namespace {

// "t.scn" is only a name for the messages, and as each text holds a single line, its errors are
// reported at t.scn:1.
std::string parseError(const std::string& line) {
    try {
        // The parsed scenario is dropped; what counts is whether the call throws.
        parseScenario(line + "\n", "t.scn");
    } catch (const ScenarioError& e) {
        // Only ScenarioError becomes text. An exception of another type, say from a number
        // conversion, leaves this function and fails the test.
        return e.what();
    }
    // None of the fragments expected below occurs in this word, so a bad line that is wrongly
    // accepted fails its case.
    return "parsed";
}

TEST(ScenarioGrammar, EveryShapeOfTheLanguageParses) {
    // Includes values at the edge of their range, such as -2147483648 for an int, 2147483647 for a
    // scene and 0 for frames, and drag with both one point and three.
    const char* lines[] = {
        "store fresh",
        R"(set "LevelSave" int -2147483648)",
        R"(set "Volume" float 0.5)",
        R"(set "Name" string "a \"b\"")",
        "start episode2 2147483647",
        "frames 0",
        "wait 2.5",
        "drag /A 1 2",
        "drag /A 1 2 3 4 5 6",
        "call Menu.Chapter_Select 3",
        R"(call Menu.Say "x")",
        "contact enter /A /B",
        "mark log",
        R"(expect key "K" = 3)",
        R"(expect key "K" = 1.5)",
        R"(expect key "K" absent)",
        R"(expect log count "x" 0)",
        R"(expect log "x" absent)",
        "expect position /A 1 2 3",
        "expect scale /A -1",
        "expect collider /A off",
        "expect color /A 1 0.5 0 1",
        "expect camera size 60",
        "expect framerate -1",
        "expect quit",
    };
    for (const char* line : lines)
        EXPECT_EQ(parseError(line), "parsed") << line;
}

TEST(ScenarioGrammar, NumbersOutOfRangeNameTheLineAndWhatIsAllowed) {
    struct Case {
        const char* line;
        // A part of the message is enough: some cases spell it out from the file name on, others
        // give only the end that names the range and the value.
        const char* message;
    };
    // The numbers fail in different ways: 1e39 fits a double but not a float, whose largest value
    // is about 3.4e38, and 1e999 fits neither. nan compares false with both bounds, so a test for
    // "below or above" would let it through.
    const Case cases[] = {
        {"frames 1e25", "t.scn:1: frames N: N is a whole number from 0 to 2147483647, not 1e25"},
        {"frames 2.5", "t.scn:1: frames N: N is a whole number from 0 to 2147483647, not 2.5"},
        {"wait inf", "t.scn:1: wait SECONDS: SECONDS is a number of seconds from 0 to 1000000, not inf"},
        {"wait nan", "t.scn:1: wait SECONDS: SECONDS is a number of seconds from 0 to 1000000, not nan"},
        {"wait 1e300", "not 1e300"},
        {"wait 1e999", "not 1e999"},
        {"wait -1", "not -1"},
        {"expect scene 1e300", "t.scn:1: expect scene SCENE: SCENE is a whole number from 0 to 2147483647"},
        {R"(set "LevelSave" int 99999999999)",
         R"(t.scn:1: set "KEY" int INT: INT is a whole number from -2147483648 to 2147483647, not 99999999999)"},
        {R"(set "V" float 1e39)", "FLOAT is a finite number within the float range, not 1e39"},
        {"start episode2 99999999999", "SCENE is a whole number from 0 to 2147483647, not 99999999999"},
        {R"(expect key "K" = 99999999999)", "VALUE is a whole number from -2147483648 to 2147483647"},
        {R"(expect key "K" = -inf)", "VALUE is a finite number within the float range, not -inf"},
        {"slide /A nan", "V is a finite number within the float range, not nan"},
        {"drag /A 1 inf", "Y is a finite number within the float range, not inf"},
        {R"(expect log count "x" -1)", "N is a whole number from 0 to 2147483647, not -1"},
        {"expect framerate 1e10", "INT is a whole number from -2147483648 to 2147483647, not 1e10"},
    };
    // The second parse is there to show the actual message, and is evaluated only when the
    // expectation fails.
    for (const auto& c : cases)
        EXPECT_NE(parseError(c.line).find(c.message), std::string::npos) << c.line << "\n"
                                                                         << parseError(c.line);
}

// A known command with wrong arguments is answered with its usage, an unknown word with its name;
// the word after "expect" is judged separately from the command.
TEST(ScenarioGrammar, MalformedLinesSayWhatTheCommandTakes) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Three numbers after drag leave an X without its Y. Quotes matter both ways: a key needs
    // them, an int must not have them, and a quoted "store" is not the command store.
    const Case cases[] = {
        {"expect key LevelSave = 3",
         R"(t.scn:1: malformed "expect key" line: expected expect key "KEY" = VALUE or expect key "KEY" absent)"},
        {"drag /A 1 2 3", R"(malformed "drag" line: expected drag REF X Y [X Y ...])"},
        {"store wipe", R"(malformed "store" line)"},
        {"expect quit now", R"(malformed "expect quit" line)"},
        {R"(set "K" int "3")", R"(malformed "set" line)"},
        {"dance", R"(t.scn:1: unknown command "dance")"},
        {"expect weather /A", R"(t.scn:1: unknown expectation "weather")"},
        {R"("store" fresh)", R"(unknown command "store")"},
    };
    for (const auto& c : cases)
        EXPECT_NE(parseError(c.line).find(c.message), std::string::npos) << c.line << "\n"
                                                                         << parseError(c.line);
}

} // namespace
} // namespace umbra
