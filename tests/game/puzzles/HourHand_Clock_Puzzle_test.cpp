/*
 * Solves the gramophone clock by pressing its two buttons in several orders, then checks the wrap
 * of the dial and what the scene must supply. The hour and the minute are two separate counts,
 * each turning its own hand, and the clock opens once both are right. The first test goes through
 * the real panel and its buttons; the others load a bare clock and use the script directly.
 */
#include "engine/core/Log.h"
#include "game/puzzles/HourHand_Clock_Puzzle.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

float rotation(PuzzleGame& g, std::string_view hand) {
    return g.obj(fmt::format("/Panel/Canvas/Hands_Unsolved/{}", hand)).transform().localRotation();
}

} // namespace

TEST(HourHand_Clock_Puzzle, NineHourAndTenMinutePressesInAnyOrderSolveTheClockAndNothingMoveAfter) {
    // Each string holds nine H and ten M. From 1:30 that gives hour 1 + 9 = 10 and minute 30 + 50
    // = 80, which wraps to 20; passing the full hour does not move the hour.
    const char* orders[] = {"HHHHHHHHHMMMMMMMMMM", "MMMMMMMMMMHHHHHHHHH", "HMHMHMHMHMHMHMHMHMM",
                            "MMHHMMHHMMHHMMHHMMH"};
    for (const char* order : orders) {
        SCOPED_TRACE(order);
        PuzzleGame g;
        g.game.startScene(panel::kClock);
        auto& clock = *g.game.findFirst<HourHand_Clock_Puzzle>();
        const std::string presses(order);
        for (std::size_t i = 0; i < presses.size(); ++i) {
            // Looked at before each press, so the clock must stay closed through 18 presses and
            // open on the 19th.
            EXPECT_FALSE(g.active("/Panel/Canvas/Opened_Gramophone")) << "after " << i << " presses";
            g.press(presses[i] == 'H' ? "/Panel/Canvas/Hour_Button" : "/Panel/Canvas/Minute_Button");
        }
        EXPECT_EQ(clock.Hour, 10);
        EXPECT_EQ(clock.Minute, 20);
        EXPECT_TRUE(g.active("/Panel/Canvas/Opened_Gramophone"));
        EXPECT_FALSE(g.active("/Panel/Canvas/Normal_Gramophone"));
        EXPECT_FALSE(g.active("/Panel/Canvas/Hands_Unsolved"));
        EXPECT_TRUE(g.active("/Panel/Canvas/Hands_Solved"));
        EXPECT_EQ(g.plays("/Panel/Gramophone_Breaked"), 1u);
        // Each hand turned with its own count: from 1:30, nine hours and ten times five minutes.
        EXPECT_FLOAT_EQ(rotation(g, "HourHand"), -30 - 9 * 30);
        // The hand's angle is not wrapped: it ends at -480 although the minute count went round.
        EXPECT_FLOAT_EQ(rotation(g, "MinuteHand"), -180 - 10 * 30);

        g.press("/Panel/Canvas/Hour_Button");
        g.press("/Panel/Canvas/Minute_Button");
        EXPECT_EQ(clock.Hour, 10);
        EXPECT_EQ(clock.Minute, 20);
        EXPECT_FLOAT_EQ(rotation(g, "HourHand"), -300);
        EXPECT_EQ(g.plays("/Panel/Gramophone_Breaked"), 1u);
    }
}

TEST(HourHand_Clock_Puzzle, HoursAndMinutesGoRoundTheDialAndOtherArgumentsChangeNothing) {
    // Cleared so that the line looked for below can only come from this test.
    log().clear();
    PuzzleGame g;
    // 11 and 55 are each one press short of the wrap, so a single press of either kind brings its
    // count to 0. The two null hands show that the load accepts empty entries.
    g.load(R"({"objects": [{"name": "Clock", "components": [{"type": "HourHand_Clock_Puzzle", "Hour": 11,
        "Minute": 55, "Clock_Hands": [null, null]}]}]})");
    auto& clock = g.script<HourHand_Clock_Puzzle>("/Clock");
    clock.Click_HourHand_Rotation(0);
    clock.Click_HourHand_Rotation(1);
    EXPECT_EQ(clock.Hour, 0);
    EXPECT_EQ(clock.Minute, 0);
    EXPECT_TRUE(log().contains("Hour : 0\nMinute : 0"));
    // 2 and -1 lie on either side of the valid arguments 0 and 1.
    clock.Click_HourHand_Rotation(2);
    clock.Click_HourHand_Rotation(-1);
    EXPECT_EQ(clock.Hour, 0);
    EXPECT_EQ(clock.Minute, 0);
}

TEST(HourHand_Clock_Puzzle, TheSceneMustGiveBothSetsOfHands) {
    PuzzleGame g;
    // One entry fails where two nulls passed above, so the load checks the length of the list and
    // not what its entries refer to.
    EXPECT_THROW(g.load(R"({"objects": [{"name": "Clock", "components": [{"type": "HourHand_Clock_Puzzle",
        "Clock_Hands": [null]}]}]})"),
                 SceneError);
}

} // namespace umbra::test
