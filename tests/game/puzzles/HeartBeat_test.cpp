/*
 * Plays the garden room's heartbeat event: marks are tapped, or reach the line untapped and bring
 * the game over, after which a restart can follow. A small fixture starts the panel, finds the
 * room script and offers taps, line contacts and looks at a mark's colour, collider and button.
 * Taps and contacts act at once, while the game over's second timeline and the restart are
 * delayed, so the tests wait just short of a delay and then just past it.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/DarkPark_Garden_Room.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

const Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

// The garden room's heartbeat track, still: the tests move time and contacts themselves.
struct GardenRoom {
    PuzzleGame g;
    // Borrowed from the scene that g runs; the fixture does not own it.
    DarkPark_Garden_Room* room = nullptr;

    explicit GardenRoom(int levelNumber = 12) {
        g.game.startScene(panel::kHeartBeat);
        room = g.game.findFirst<DarkPark_Garden_Room>();
        // Set after the scene start, since the room exists only from then on; this replaces any
        // level number the scene file gave it.
        room->Level_Number = levelNumber;
    }
    // Marks count from 0 here, while the failure messages below print them from 1.
    static std::string mark(int i) { return fmt::format("/Panel/Canvas/Track/Mark_{}", i); }
    Color color(int i) { return g.color(mark(i)); }
    // A mark has two separate switches: the collider decides whether the line can meet it, the
    // button whether it takes a tap. A good tap turns off the first, the game over the second.
    bool areaOn(int i) { return g.obj(mark(i)).getComponent<BoxCollider2D>()->enabled(); }
    bool buttonOn(int i) { return g.obj(mark(i)).getComponent<Button>()->enabled(); }
    void reachLine(int i) { g.contact(mark(i), "/Panel/Canvas/Lose_Line"); }
};

} // namespace

TEST(DarkPark_Garden_Room, TheHeartbeatStartsOnEveryOtherGoodTapAndTappedMarksTurnGreen) {
    GardenRoom r;
    // The sound starts on taps 1, 3 and 5, so the running total goes 1, 1, 2, 2, 3.
    const unsigned plays[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        r.g.press(GardenRoom::mark(i));
        EXPECT_EQ(r.g.plays("/Panel/HeartBeat"), plays[i]) << "tap " << i + 1;
        EXPECT_EQ(r.color(i), kGreen);
        EXPECT_FALSE(r.areaOn(i));
        // The button stays on after a good tap, which is how a second tap can still reach the room
        // and end the event.
        EXPECT_TRUE(r.buttonOn(i));
    }
    EXPECT_EQ(r.room->HeartBeat_Passed_Number, 5);
    EXPECT_EQ(r.room->HeartBeat_Touch_Number, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(DarkPark_Garden_Room, ThreeOfFiveTappedThenAMarkAtTheLinePaintsTheRestRedAndEndsTheEvent) {
    GardenRoom r;
    for (int i = 0; i < 3; ++i)
        r.g.press(GardenRoom::mark(i));
    // The fourth mark was not tapped, so its contact ends the event; the three tapped before it
    // keep their green.
    r.reachLine(3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.color(i), i < 3 ? kGreen : kRed) << "mark " << i + 1;
        EXPECT_FALSE(r.buttonOn(i));
    }
    EXPECT_FALSE(r.g.obj("/Panel/HeartBeat").getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 1u);
    // The change of timelines must fall between 0.45 s, checked here, and 0.55 s after the
    // contact, checked after the next wait.
    r.g.wait(0.45);
    EXPECT_TRUE(r.g.active("/Panel/OrginalTimeline"));
    r.g.wait(0.1);
    EXPECT_FALSE(r.g.active("/Panel/OrginalTimeline"));
    EXPECT_TRUE(r.g.active("/Panel/GameOverTimeline"));
    // Switched off, the marks take no tap.
    r.g.press(GardenRoom::mark(4));
    EXPECT_EQ(r.room->HeartBeat_Passed_Number, 3);
}

TEST(DarkPark_Garden_Room, ASecondTapOnAMarkEndsTheEvent) {
    GardenRoom r;
    r.g.press(GardenRoom::mark(0));
    r.g.press(GardenRoom::mark(0));
    // Even the mark whose second tap ended the event stays green; red goes to the untapped ones
    // alone.
    EXPECT_EQ(r.color(0), kGreen);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(r.color(i), kRed);
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 1u);
    r.g.wait(0.55);
    EXPECT_TRUE(r.g.active("/Panel/GameOverTimeline"));
}

TEST(DarkPark_Garden_Room, EveryFurtherContactWithTheLineRepeatsTheGameOver) {
    GardenRoom r;
    r.reachLine(0);
    r.reachLine(1);
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 2u);
    // Counted before any time passes, so both delayed game overs are still waiting: the second
    // contact neither replaces nor cancels the first.
    EXPECT_EQ(r.g.game.scheduler().pending(), 2u);
}

TEST(DarkPark_Garden_Room, MarksTappedInTimePassTheLineUnnoticedOnTheMovingTrack) {
    GardenRoom r;
    // Level 1 runs at 300 px a second; mark 4 starts 2400 px short of the line and meets it after 7.8 s.
    r.g.wait(1.5);
    for (int i = 0; i < 5; ++i)
        r.g.press(GardenRoom::mark(i));
    // Together with the first wait this makes 8.5 s, past the 7.8 s at which mark 4 meets the
    // line.
    r.g.wait(7);
    // Proves that the mark really went past; otherwise a track standing still would also give the
    // silence expected below.
    EXPECT_GT(r.g.obj(GardenRoom::mark(4)).transform().position().x, 1600);
    EXPECT_TRUE(r.g.active("/Panel/OrginalTimeline"));
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 0u);
}

TEST(DarkPark_Garden_Room, TheGameOverPutsThemFaceToFaceOn36sSide) {
    struct Case {
        float scale36;
        Vec3 scale36After, at36, heroScale, heroAt;
    };
    // The limit lies at an x scale of 1, inclusive: 1.3 and 1 put 36 at 245, right of the hero at
    // 190, while 0.99 and -1.3 put 36 at 160, left of the hero at 250. The scale afterwards is
    // -1.3 or 1.3 whatever the size of the old one.
    const Case cases[] = {
        {1.3f, {-1.3f, 1.3f, 1}, {245, 1, 0}, {1, 1, 1}, {190, 0.05512619f, 0}},
        {1, {-1.3f, 1.3f, 1}, {245, 1, 0}, {1, 1, 1}, {190, 0.05512619f, 0}},
        {0.99f, {1.3f, 1.3f, 1}, {160, 1, 0}, {-1, 1, 1}, {250, 0.05512619f, 0}},
        {-1.3f, {1.3f, 1.3f, 1}, {160, 1, 0}, {-1, 1, 1}, {250, 0.05512619f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale36);
        GardenRoom r;
        r.g.obj("/Number36").transform().setLocalScale({c.scale36, 1.3f, 1});
        r.room->GameOver_Touch();
        // The same wait as in the game over tests, since the placing is checked only once the
        // delayed step has run.
        r.g.wait(0.55);
        const Transform& t36 = r.g.obj("/Number36").transform();
        const Transform& hero = r.g.obj("/Hero").transform();
        EXPECT_EQ(t36.localScale(), c.scale36After);
        EXPECT_EQ(t36.localPosition(), c.at36);
        EXPECT_EQ(hero.localScale(), c.heroScale);
        EXPECT_EQ(hero.localPosition(), c.heroAt);
    }
}

TEST(DarkPark_Garden_Room, TheRestart27Point5SecondsLaterResetsTheMarksAtLevelTwoButNotTheirButtons) {
    GardenRoom r;
    auto& track = *r.g.obj("/Panel/Canvas/Track").getComponent<FrameAnimator>();
    r.g.press(GardenRoom::mark(0));
    r.reachLine(1);
    r.room->Invoke_HeartBeatQTE_Restart();
    // Kept to show that the restart clears the touch list and the passed count but carries this
    // number over.
    const int alternation = r.room->HeartBeat_Button_Number;
    // After 27.4 s the marks are still red; the next 0.15 s bring the total to 27.55 s, just past
    // the restart.
    r.g.wait(27.4);
    EXPECT_EQ(r.color(1), kRed);
    r.g.wait(0.15);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.color(i), kWhite);
        EXPECT_TRUE(r.areaOn(i));
        // The game over switched the buttons off and the restart leaves them so, although
        // colliders and colours are reset.
        EXPECT_FALSE(r.buttonOn(i));
    }
    EXPECT_EQ(r.room->HeartBeat_Touch_Number, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.room->HeartBeat_Passed_Number, 0);
    EXPECT_EQ(r.room->HeartBeat_Button_Number, alternation);
    // The track took its level trigger in the next physics step and went back to its start.
    EXPECT_FALSE(track.triggered("Level_2"));
    // The tolerance is 90, so any x from 210 to 390 passes; the track may already have moved on
    // from its start.
    EXPECT_NEAR(r.g.obj("/Panel/Canvas/Track").transform().position().x, 300, 450 * 0.2);
}

TEST(DarkPark_Garden_Room, TheSceneOfLevel41NeverRestarts) {
    GardenRoom r(41);
    r.reachLine(0);
    // Lets the delayed game over run first, so the pending count read next changes only if the
    // restart call adds something.
    r.g.wait(0.6);
    const auto pending = r.g.game.scheduler().pending();
    r.room->Invoke_HeartBeatQTE_Restart();
    EXPECT_EQ(r.g.game.scheduler().pending(), pending);
    // Longer than the 27.5 s after which another level would have restarted.
    r.g.wait(30);
    EXPECT_EQ(r.color(0), kRed);
}

TEST(DarkPark_Garden_Room, LevelsOneToFourFireTheirTriggersAndOthersNothing) {
    GardenRoom r;
    auto& track = *r.g.obj("/Panel/Canvas/Track").getComponent<FrameAnimator>();
    // The panel's own track takes the triggers in its physics steps; a bare controller keeps them.
    r.g.obj("/Panel/Canvas/Track").setActive(false);
    // 0 and 5 lie just outside the range and must add no trigger of their own.
    for (int level : {0, 1, 2, 3, 4, 5})
        r.room->HeartBeatQTE_Set_Level(level);
    EXPECT_EQ(track.triggers(), (std::set<std::string>{"Level_1", "Level_2", "Level_3", "Level_4"}));
}

TEST(HeartBeat_QTE, TheLineIgnoresOtherBodiesAndAScenesWithoutTheEvent) {
    PuzzleGame g;
    g.load(R"({"objects": [{"name": "Line", "components": [{"type": "HeartBeat_QTE"}]},
        {"name": "Mark", "tag": "HeartBeat_Lose"}, {"name": "Hero", "tag": "Player"}]})");
    // The mark carries the losing tag, so what is lacking here is the room script: the contact
    // must pass without a crash and schedule nothing.
    g.contact("/Mark", "/Line");
    g.contact("/Hero", "/Line");
    g.frames(1);
    EXPECT_EQ(g.game.scheduler().pending(), 0u);

    GardenRoom r;
    r.g.contact("/Panel/Canvas/Track/Mark_0", "/Panel/Canvas/Lose_Line");
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 1u);
    // In the full panel the mark above ended the event, but the hero's contact leaves the count at
    // 1.
    r.g.contact("/Hero", "/Panel/Canvas/Lose_Line");
    EXPECT_EQ(r.g.plays("/Panel/GlassBreaking"), 1u);
}

} // namespace umbra::test
