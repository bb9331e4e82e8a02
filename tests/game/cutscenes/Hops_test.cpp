/*
 * Covers small cutscene components that do their work when their object starts: a delayed scene
 * change, a forced frame rate, the end of a call and the staging of a capture. Each of these tests
 * loads a short JSON scene around one component and then compares save keys, scene index,
 * transforms or active flags. Where timing matters, the test stops one frame before the expected
 * moment and then steps over it. The last test expects the load itself to fail and compares the
 * error text.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/BuildList.h"
#include "tests/game/cutscenes/CutsceneGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace umbra::test {

TEST(Go_To_Target_Scene, OnlyTheMansionWithGameOverOneMarksTheGameOverAtOnceAndTheLoadWaitsForTheDelay) {
    struct Case {
        int target;
        float gameOver;
        bool marked;
    };
    // Each case after the first changes one value. 0.5 shows that Game_Over has to be 1 and not
    // merely above zero; 39 and 41 show that the neighbours of scene 40 do not count.
    for (const Case& c : {Case{40, 1.0f, true}, Case{40, 0.0f, false}, Case{40, 0.5f, false},
                          Case{41, 1.0f, false}, Case{39, 1.0f, false}}) {
        CutsceneGame g;
        // Doubled braces are literal JSON braces to fmt::format; the single pairs take the target
        // and the Game_Over value.
        g.load(fmt::format(R"({{"objects": [{{"name": "Hop", "components": [{{"type": "Go_To_Target_Scene",
            "Target_Level_Number": {}, "Target_Delay": 1.5, "Game_Over": {}}}]}}]}})",
                           c.target, c.gameOver));
        const std::string label = fmt::format("target {}, Game_Over {}", c.target, c.gameOver);
        // The fallback of -1 tells a key that was never written from one written as 0. The check
        // comes before the delay has run, so the mark cannot depend on the scene change.
        EXPECT_EQ(g.save.get(keys::Mansion2_GameOver, -1), c.marked ? 1 : -1) << label;
        // The scene was loaded over index 0, so 0 here means that the hop has not happened yet.
        // One more frame reaches 1.5 s and has to change the scene.
        g.until(1.5 - CutsceneGame::kFrame);
        EXPECT_EQ(g.game.currentSceneIndex(), 0) << label;
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.target) << label;
    }
}

TEST(DarkPark_36_First_Code, SetsSixtyFramesASecondAndLeavesTheSetting) {
    CutsceneGame g;
    // Both the saved choice and the running rate start at 30, so the 60 can come only from the
    // component, and a changed save would show.
    g.save.set(keys::FrameRate, 30);
    g.game.setTargetFrameRate(30);
    g.load(R"({"objects": [{"name": "Code", "components": [{"type": "DarkPark_36_First_Code"}]}]})");
    EXPECT_EQ(g.game.targetFrameRate(), 60);
    EXPECT_EQ(g.save.get(keys::FrameRate), 30);
}

TEST(End_System_Call, EmptiesTheFourthSlotRemembersTheCallAndResumesTheBuildingAmbience) {
    CutsceneGame g;
    // The third slot is filled as well, to show that only the fourth is emptied.
    g.save.set(keys::ButtonStatus2, "CardRank3");
    g.save.set(keys::ButtonStatus3, "FloppyDisk");
    // Call_End starts inactive, which holds its component back until the test has a paused
    // ambience for it to resume.
    g.load(R"({"objects": [
        {"name": "Ambience", "components": [{"type": "BuidlingAmbient_1_Sound"}, {"type": "AudioSource", "clip": "building", "loop": true}]},
        {"name": "Call_End", "active": false, "components": [{"type": "End_System_Call"}]}]})");
    auto& ambience = g.script<AudioSource>("/Ambience");
    ambience.play();
    // Paused after playing, so that isPlaying can be true later only if the component resumed the
    // sound.
    ambience.pause();
    g.frames(1);

    g.obj("/Call_End").setActive(true);
    g.frames(1);
    EXPECT_TRUE(ambience.isPlaying());
    EXPECT_EQ(g.save.get(keys::ButtonStatus3), "null");
    EXPECT_EQ(g.save.get(keys::ButtonStatus2), "CardRank3");
    EXPECT_EQ(g.save.get(keys::Call_With_Mother_On_FloppyDisk), 1);
}

TEST(End_System_Call, WithoutAnAmbiencePlayerStillWritesItsKeys) {
    CutsceneGame g;
    // This scene has no ambience object. The two key writes must not depend on finding one.
    g.load(R"({"objects": [{"name": "Call_End", "components": [{"type": "End_System_Call"}]}]})");
    EXPECT_EQ(g.save.get(keys::ButtonStatus3), "null");
    EXPECT_EQ(g.save.get(keys::Call_With_Mother_On_FloppyDisk), 1);
}

TEST(Level_1_36_Captured_Darvik, TheHeroAndThirtySixTurnToFaceEachOther) {
    // The sign of the x scale is the facing. With the hero at 12 and 36 at 9, the hero gets -1 and
    // 36 gets 1.4; at 9 and 12 both signs flip. Equal positions count as the hero standing on the
    // left.
    struct Case {
        float heroX;
        float enemyX;
        float heroScaleX;
        float enemyScaleX;
    };
    // The comparison is of local positions: both stand under a group that is itself moved.
    for (const Case& c : {Case{12, 9, -1, 1.4f}, Case{9, 12, 1, -1.4f}, Case{10, 10, 1, -1.4f}}) {
        CutsceneGame g;
        g.load(fmt::format(R"({{"objects": [
            {{"name": "Park", "position": [-50, 0, 0], "children": [
                {{"name": "Darvik", "position": [{}, -1.6, 0], "scale": [-1, 1, 1], "components": [{{"type": "FrameAnimator"}}]}},
                {{"name": "Character_36", "position": [{}, -1.6, 0]}}]}},
            {{"name": "GameOver", "active": false}}, {{"name": "Left"}}, {{"name": "Knife"}},
            {{"name": "Caught", "components": [{{"type": "Level_1_36_Captured_Darvik", "Darvik": "/Park/Darvik",
                "Character_36": "/Park/Character_36", "Darvik_Animator": "/Park/Darvik", "GameOver_Timeline": "/GameOver",
                "Left_Button": "/Left", "Knife_On_36_Button": "/Knife"}}]}}]}})",
                           c.heroX, c.enemyX));
        const std::string label = fmt::format("hero at {}, 36 at {}", c.heroX, c.enemyX);
        Vec3 hero = g.obj("/Park/Darvik").transform().localScale();
        // The scene gives 36 no scale, so the 1.4 on x and y comes from the component. The hero is
        // loaded with x at -1, so the cases that expect 1 prove that his scale is written too.
        Vec3 enemy = g.obj("/Park/Character_36").transform().localScale();
        EXPECT_FLOAT_EQ(hero.x, c.heroScaleX) << label;
        EXPECT_FLOAT_EQ(hero.y, 1) << label;
        EXPECT_FLOAT_EQ(enemy.x, c.enemyScaleX) << label;
        EXPECT_FLOAT_EQ(enemy.y, 1.4f) << label;
        EXPECT_FLOAT_EQ(enemy.z, 1) << label;
        EXPECT_FALSE(g.script<FrameAnimator>("/Park/Darvik").enabled()) << label;
        EXPECT_TRUE(g.active("/GameOver")) << label;
        EXPECT_FALSE(g.active("/Left")) << label;
        EXPECT_FALSE(g.active("/Knife")) << label;
    }
}

TEST(CutsceneSceneFiles, MissingLinesAndTimelinesAndABackwardTimeScaleAreErrorsNamingTheObject) {
    struct Case {
        std::string component;
        std::string message;
    };
    // Each value misses its limit narrowly: six lines where seven are needed, four timelines where
    // five are needed, and a time scale below 0.
    const Case cases[] = {
        {R"({"type": "Subtitels", "SubtiteleTexts": ["/T", "/T", "/T", "/T", "/T", "/T"]})",
         "fixture.json:2: object \"/Thing\", Subtitels: SubtiteleTexts needs 7 elements, has 6 (0-5 the "
         "cutscene lines, 6 the knife line)"},
        {R"({"type": "Belor_Evry_Where", "Belor_Timelines": ["/T", "/T", "/T", "/T"]})",
         "fixture.json:2: object \"/Thing\", Belor_Evry_Where: Belor_Timelines needs 5 elements, has 4, one "
         "for each value the draw can take"},
        {R"({"type": "Slowmotion_End_Choice", "Target_Slow_Time": -0.5})",
         "fixture.json:2: object \"/Thing\", Slowmotion_End_Choice: Target_Slow_Time -0.5 is not a time "
         "scale: "
         "give 0 or more"},
    };
    for (const Case& c : cases) {
        CutsceneGame g;
        const std::string json = R"({"objects": [{"name": "T", "components": [{"type": "Text"}]},
            {"name": "Thing", "components": [)" +
                                 c.component + "]}]}";
        try {
            g.load(json);
            // Reached only when the load accepts the faulty scene. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "loaded: " << c.component;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace umbra::test
