/*
 * Adds candle numbers to a running total and checks that reaching exactly 4 brings up the picture
 * three seconds later, hides the candle panel and saves the puzzle as solved. One test feeds
 * numbers straight to the script and counts the scheduled callbacks, the other presses the candles
 * in the panel.
 */
#include "game/puzzles/Wall_Candle_Puzzle.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

TEST(Wall_Candle_Puzzle, EveryArrivalAtExactlyFourSchedulesThePictureAndAJumpOverFourNone) {
    struct Case {
        std::vector<int> candles;
        std::size_t scheduled;
    };
    // The running totals explain the counts: 1, 3, -2, 2 gives 1, 4, 2, 4 and schedules twice; 4,
    // 0 stays on 4 and schedules again; 3, 2 jumps from 3 to 5 and schedules nothing; 5, -1 comes
    // down to 4 and schedules once.
    const Case cases[] = {{{1, 3}, 1}, {{3, 2}, 0},        {{1, 3, -2, 2}, 2},
                          {{4, 0}, 2}, {{2, 2, 1, -1}, 2}, {{5, -1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.candles, " ")));
        PuzzleGame g;
        g.game.startScene(panel::kCandles);
        auto& wall = *g.game.findFirst<Wall_Candle_Puzzle>();
        for (int n : c.candles)
            wall.Wall_Candle_Slove(n);
        EXPECT_EQ(g.game.scheduler().pending(), c.scheduled);
        g.wait(3.1);
        EXPECT_EQ(g.active("/Panel/Canvas/Wall_Candles_Canvases"), c.scheduled == 0);
        EXPECT_EQ(g.active("/Panel/Tableu_Picture_Timeline"), c.scheduled > 0);
        EXPECT_EQ(g.save.has(keys::WallCandle_Puzzle_Sloved), c.scheduled > 0);
    }
}

TEST(Wall_Candle_Puzzle, ThePictureComesThreeSecondsAfterTheCandlesAndHidesThePanel) {
    PuzzleGame g;
    g.game.startScene(panel::kCandles);
    g.press("/Panel/Canvas/Wall_Candles_Canvases/Candle_One");
    g.press("/Panel/Canvas/Wall_Candles_Canvases/Candle_Three");
    EXPECT_EQ(g.game.findFirst<Wall_Candle_Puzzle>()->Wall_Candle_Sloved, 4);
    // Just short of the three seconds the panel must still be there; the next 0.1 s crosses the
    // mark.
    g.wait(2.95);
    EXPECT_TRUE(g.active("/Panel/Canvas/Wall_Candles_Canvases"));
    g.wait(0.1);
    EXPECT_FALSE(g.active("/Panel/Canvas/Wall_Candles_Canvases"));
    EXPECT_FALSE(g.active("/Panel/Canvas/Candle_Smoke"));
    EXPECT_TRUE(g.active("/Panel/Canvas/Tableau_Picture"));
    EXPECT_EQ(g.save.get(keys::WallCandle_Puzzle_Sloved), 1);
}

} // namespace umbra::test
