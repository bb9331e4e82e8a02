/*
 * Plays the sun wall in its real panel scene, where two separate puzzles each open a door. Symbol
 * presses step counters round a cycle of four and fire animation triggers; the arrangement is
 * tested at the start of a press, so the door shows one press after the symbols are right. The
 * sliders are tested on each change instead and open their door at once. SunWall starts the scene
 * and gives the tests the script and the presses.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/core/Log.h"
#include "game/puzzles/SunSymbolPuzzle.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

// Owns its own game, so counters and doors start fresh in each test; wall points into that game
// and is valid only as long as g lives.
struct SunWall {
    PuzzleGame g;
    SunSymbolPuzzle* wall = nullptr;

    SunWall() {
        // The scene has to be started before the search, since the script is one of its objects.
        g.game.startScene(panel::kSunSymbols);
        wall = g.game.findFirst<SunSymbolPuzzle>();
    }
    void press(std::initializer_list<int> symbols) {
        for (int s : symbols)
            g.press(fmt::format("/Panel/Canvas/Symbol_{}", s));
    }
    bool solved() { return g.active("/Panel/Canvas/Sun_Door"); }
};

} // namespace

TEST(SunSymbolPuzzle, TheArrangementShowsTheDoorOnTheNextPressWhichMovesNothing) {
    SunWall w;
    EXPECT_FALSE(w.solved());
    // Two presses take symbols 0 and 2 from 0 to 2, and one takes symbol 4 to 1, which completes
    // the arrangement without opening the door yet.
    w.press({0, 0, 2, 2, 4});
    EXPECT_EQ(w.wall->SymbolMoveNumber, (std::vector<int>{2, 0, 2, 0, 1}));
    EXPECT_FALSE(w.solved());
    // This press finds the arrangement complete, shows the door and stops there: symbol 1 keeps
    // its counter and gets no trigger.
    w.press({1});
    EXPECT_TRUE(w.solved());
    EXPECT_EQ(w.wall->SymbolMoveNumber[1], 0);
    EXPECT_TRUE(w.g.obj("/Panel/Canvas/Symbol_1").getComponent<FrameAnimator>()->triggers().empty());
}

TEST(SunSymbolPuzzle, EachPressFiresTheTriggerOfTheSymbolsNextStepRoundItsCycle) {
    SunWall w;
    auto& animator = *w.g.obj("/Panel/Canvas/Symbol_3").getComponent<FrameAnimator>();
    const char* steps[] = {"Up-Mid", "Mid-Down", "Down-Mid", "Mid-Up"};
    // The second round proves the wrap: after "Mid-Up" the counter is back at 0 and "Up-Mid" comes
    // again.
    for (int round = 0; round < 2; ++round)
        for (int step = 0; step < 4; ++step) {
            // Clearing the trigger before and after the press leaves only this press's own trigger
            // in the set.
            animator.resetTrigger(steps[step]);
            w.press({3});
            EXPECT_EQ(animator.triggers(), std::set<std::string>{steps[step]}) << "step " << step;
            EXPECT_EQ(w.wall->SymbolMoveNumber[3], (step + 1) % 4);
            animator.resetTrigger(steps[step]);
        }
}

TEST(SunSymbolPuzzle, TheMiddleOnTheWayUpIsNotTheMiddleOnTheWayDown) {
    SunWall w;
    // Three presses carry symbol 4 from 0 through 1 and 2 to 3. It is in the middle again, but the
    // test wants counter 1, the middle on the way down.
    w.press({4, 4, 4, 0, 0, 2, 2});
    EXPECT_EQ(w.wall->SymbolMoveNumber[4], 3);
    w.press({1});
    EXPECT_FALSE(w.solved());
    // Two more steps go from 3 over the wrap to 0 and then to 1.
    w.press({4, 4});
    EXPECT_EQ(w.wall->SymbolMoveNumber[4], 1);
    EXPECT_FALSE(w.solved());
    w.press({1});
    EXPECT_TRUE(w.solved());
}

TEST(SunSymbolPuzzle, ASymbolOutsideTheFiveIsRefusedWithALogLine) {
    log().clear();
    SunWall w;
    // 5 is the first index past the five counters and -1 the one before them; neither may touch
    // the list.
    w.wall->SymbolMove(5);
    w.wall->SymbolMove(-1);
    EXPECT_TRUE(log().contains("SunSymbolPuzzle.SymbolMove(5) on /Panel/SunSymbols: no such symbol"));
    EXPECT_EQ(w.wall->SymbolMoveNumber, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(SunSymbolPuzzle, TheSlidersOpenOnlyInsideTheirStrictBounds) {
    struct Case {
        float s0, s1, s2, s3;
        bool opens;
    };
    // Sliders 0 and 2 must be above 0.85, slider 1 between 0.4 and 0.6, and slider 3 below 0.14. A
    // value on the bound fails: 0.86 opens, 0.85 does not. Slider 3 has no lower limit, so 0
    // passes.
    const Case cases[] = {
        {0.9f, 0.5f, 0.9f, 0.1f, true},    {0.86f, 0.41f, 0.86f, 0.13f, true},
        {0.85f, 0.5f, 0.9f, 0.1f, false},  {0.9f, 0.5f, 0.85f, 0.1f, false},
        {0.9f, 0.4f, 0.9f, 0.1f, false},   {0.9f, 0.6f, 0.9f, 0.1f, false},
        {0.9f, 0.59f, 0.9f, 0.14f, false}, {0.9f, 0.59f, 0.9f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", c.s0, c.s1, c.s2, c.s3));
        SunWall w;
        // Slider 3 last: every change runs the test, and the arrangement is whole only at the end.
        const float values[] = {c.s0, c.s1, c.s2, c.s3};
        for (int i : {1, 0, 2, 3})
            w.g.obj(fmt::format("/Panel/Canvas/Sun_Slider_{}", i))
                .getComponent<Slider>()
                ->setValue(values[i]);
        EXPECT_EQ(w.g.active("/Panel/Canvas/Slider_Door"), c.opens);
        if (c.opens) {
            // 0.95 is outside slider 1's range, yet the door stays: once opened, it is not hidden
            // by a later change.
            w.g.obj("/Panel/Canvas/Sun_Slider_1").getComponent<Slider>()->setValue(0.95f);
            EXPECT_TRUE(w.g.active("/Panel/Canvas/Slider_Door"));
        }
    }
}

TEST(SunSymbolPuzzle, TheSceneMustGiveFiveSymbolsOrFourSliders) {
    // Both lists are one entry short, four symbols and three sliders, and each is loaded on its
    // own. Repeating one path is enough, as the length is what counts.
    for (const char* fields :
         {R"("SunSymbol": ["/S", "/S", "/S", "/S"])", R"("Symbole_Slider": ["/L", "/L", "/L"])"}) {
        PuzzleGame g;
        try {
            g.load(fmt::format(R"({{"objects": [{{"name": "S", "components": [{{"type": "FrameAnimator"}}]}},
                {{"name": "L", "components": [{{"type": "Slider"}}]}},
                {{"name": "Wall", "components": [{{"type": "SunSymbolPuzzle", {}}}]}}]}})",
                               fields));
            ADD_FAILURE() << fields;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find("object \"/Wall\", SunSymbolPuzzle: "), std::string::npos)
                << e.what();
        }
    }
}

} // namespace umbra::test
