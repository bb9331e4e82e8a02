/*
 * Checks the pause panel in two settings: a full chapter scene, where the restoration script and
 * the cameras are present, and bare scenes built from text by panelScene. Pausing multiplies game
 * time by 0.001, and the panel's delayed load counts that scaled time, so the order of Pause and
 * Loading_Delay decides how long a load takes. Settings go through the save: the panel reads them
 * when it starts to set its slider and marks, and its setters write them back.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "game/menus/Pause_Panel.h"
#include "tests/game/menus/MenuGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {

// The chapter-like scene with the pause panel. The next scene, 4, is what a load that goes on from
// here must open.
constexpr int kChapterScene = 3;

// A panel on its own: marks as the arguments say, no slider, no restoration script.
std::string panelScene(int fpsMarks, int graphicMarks) {
    // Builds the scene as JSON. For panelScene(2, 3) it makes the objects F0 to F2 and G0 to G2,
    // but lists only /F0 and /F1 as frame-rate marks, so each listed path has an object and only
    // the count can be wrong. Doubled braces are fmt's way of writing a single one.
    std::string objects, fps, graphic;
    for (int i = 0; i < std::max(fpsMarks, graphicMarks); ++i) {
        // Each fragment ends with a comma, which is valid because the Pause object always follows.
        // With no marks the string is empty and Pause stands alone.
        objects +=
            fmt::format(R"({{"name": "F{0}", "active": false}}, {{"name": "G{0}", "active": false}}, )", i);
        if (i < fpsMarks) fps += fmt::format(R"({}"/F{}")", i ? ", " : "", i);
        if (i < graphicMarks) graphic += fmt::format(R"({}"/G{}")", i ? ", " : "", i);
    }
    return fmt::format(R"({{"objects": [{}
        {{"name": "Pause", "components": [{{"type": "Pause_Panel", "Fps_Buttons": [{}], "Graphic_Buttons": [{}]}}]}}]}})",
                       objects, fps, graphic);
}

} // namespace

TEST(PausePanel, PausingSlowsTimeAThousandfoldAndResumingRestoresIt) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.game.startScene(kChapterScene);
    Pause_Panel& panel = g.first<Pause_Panel>();
    panel.Pause();
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.001);
    // At scale 0.001 a frame of 1/60 s advances the game by 0.001 / 60 s, and after 60 of them
    // that is still the step.
    g.frames(60);
    EXPECT_NEAR(g.game.time().deltaTime, 0.001 / 60, 1e-12);
    panel.Resume();
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 1);
}

// 100 means the next scene, 3 + 1 = 4, and 0 means the current scene again. The other targets here
// are taken as scene indexes, including 2, the menu.
TEST(PausePanel, LoadingDelayGoesOnReloadsOrJumpsAtNormalSpeed) {
    struct Case {
        int target;
        int scene;
    };
    for (Case c : {Case{100, 4}, {0, 3}, {2, 2}, {25, 25}, {44, 44}}) {
        MenuGame g;
        g.save.set(keys::LevelSave, 3);
        g.game.startScene(kChapterScene);
        Pause_Panel& panel = g.first<Pause_Panel>();
        panel.Pause();
        g.frames(10);
        double from = g.game.time().scaled;
        panel.Loading_Delay(c.target);
        // The panel puts time back to normal itself. If the game stayed paused, the 2.4 s delay
        // would last 2400 s of real time.
        EXPECT_DOUBLE_EQ(g.game.timeScale(), 1);
        EXPECT_EQ(panel.Target_Level, c.target);
        bool reloaded = false;
        // A reload keeps the index at 3, so the scene index cannot show it. The loop watches
        // instead for the first panel found to be another object, or none, and compares only
        // addresses, since the old panel may be gone. The limit of 3 s stops it when no load
        // comes.
        while (!reloaded && g.game.time().scaled - from < 3) {
            g.frames(1);
            reloaded = g.game.findFirst<Pause_Panel>() != &panel;
        }
        ASSERT_TRUE(reloaded) << "Loading_Delay(" << c.target << ")";
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << "Loading_Delay(" << c.target << ")";
        EXPECT_NEAR(g.game.time().scaled - from, 2.4, 1e-9) << "Loading_Delay(" << c.target << ")";
    }
}

// Loading_Delay must come first, because it resets the time scale to 1 and would undo an earlier
// pause. The delay then runs at a thousandth of normal speed: 2.4 / 0.001 = 2400 s. At 2399.9 s
// only about 2.3999 s have counted.
TEST(PausePanel, ThePendingLoadOfAPausedGameWaitsTwoThousandFourHundredSeconds) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.game.startScene(kChapterScene);
    Pause_Panel& panel = g.first<Pause_Panel>();
    panel.Loading_Delay(100);
    panel.Pause();
    g.untilUnscaled(2399.9);
    EXPECT_EQ(g.game.currentSceneIndex(), 3);
    g.untilUnscaled(2400.05);
    EXPECT_EQ(g.game.currentSceneIndex(), 4);
}

TEST(PausePanel, StartSetsTheSliderAndMarksTheSavedSettings) {
    struct Case {
        int frameRate;
        int fpsMark;
        int graphics;
        int graphicsMark;
    };
    // -1: no value names a mark, so the marks stay as the scene has them (all hidden).
    for (Case c : {Case{30, 0, 0, 0}, {60, 1, 1, 1}, {120, 2, 2, 2}, {45, -1, 3, -1}, {0, -1, -1, -1}}) {
        MenuGame g;
        g.save.set(keys::LevelSave, 3);
        g.save.set(keys::FrameRate, c.frameRate);
        g.save.set(keys::Graphic_Quality, c.graphics);
        g.save.set(keys::musicVolume, 0.6f);
        g.game.startScene(kChapterScene);
        Pause_Panel& panel = g.first<Pause_Panel>();
        EXPECT_FLOAT_EQ(panel.VolumeSlider->value(), 0.6f);
        for (int i = 0; i < 3; ++i) {
            // Exactly the mark whose index matches is shown: 30, 60 and 120 give marks 0, 1 and 2,
            // and a graphics level gives the mark of its own number. An expected -1 equals no
            // index, so all three must be hidden.
            EXPECT_EQ(panel.Fps_Buttons[std::size_t(i)]->activeSelf(), i == c.fpsMark)
                << "FrameRate " << c.frameRate << ", mark " << i;
            EXPECT_EQ(panel.Graphic_Buttons[std::size_t(i)]->activeSelf(), i == c.graphicsMark)
                << "Graphic_Quality " << c.graphics << ", mark " << i;
        }
        // The start writes no setting.
        EXPECT_EQ(g.save.get(keys::FrameRate), c.frameRate);
        EXPECT_EQ(g.save.get(keys::Graphic_Quality), c.graphics);
    }
}

// The marks are set from the save at the start and do not follow a press. The saved 60 shows mark
// 1, and it is still the one shown after 30 has been set and saved.
TEST(PausePanel, TheFrameRateTakesEffectAtOnceAndTheMarksStay) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::FrameRate, 60);
    g.game.startScene(kChapterScene);
    Pause_Panel& panel = g.first<Pause_Panel>();
    panel.Set_Fps(30);
    EXPECT_EQ(g.game.targetFrameRate(), 30);
    EXPECT_EQ(g.save.get(keys::FrameRate), 30);
    EXPECT_TRUE(panel.Fps_Buttons[1]->activeSelf());
    EXPECT_FALSE(panel.Fps_Buttons[0]->activeSelf());
    panel.Set_Fps(45);
    EXPECT_EQ(g.save.get(keys::FrameRate), 45);
}

TEST(PausePanel, TheVolumeSliderSetsTheListenerAndTheSave) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::musicVolume, 1.0f);
    g.game.startScene(kChapterScene);
    Pause_Panel& panel = g.first<Pause_Panel>();
    // Moving the slider alone must reach the panel's handler; the test never calls changeVolume
    // here.
    panel.VolumeSlider->setValue(0.1f);
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.1f);
    EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), 0.1f);
}

// Change_Graphics belongs to the restoration script; the pause panel calls it after writing the key.
TEST(PausePanel, TheGraphicsLevelIsAppliedToTheScenesCamerasAtOnce) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::Graphic_Quality, 1);
    g.game.startScene(kChapterScene);
    Pause_Panel& panel = g.first<Pause_Panel>();
    GameObject& main = g.obj("/Main Camera");
    GameObject& overlay = g.obj("/Overlay Camera");
    // Looked up by name, so the test does not depend on the layers' numbers.
    const int postProcessing = g.game.layerByName("For_PostProcessing");
    const int plain = g.game.layerByName("Default");

    // The levels build on each other: 0 has neither fog nor post-processing, 1 adds the fog, and 2
    // adds post-processing as well. The order 2, 0, 1 makes each step change something that can be
    // seen.
    panel.Set_Graphic(2);
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 2);
    EXPECT_EQ(main.layer(), postProcessing);
    EXPECT_TRUE(main.getComponent<PostProcessLayer>()->enabled());
    // A camera without a post-processing volume only changes layer.
    EXPECT_EQ(overlay.layer(), postProcessing);
    EXPECT_TRUE(g.active("/World/Fog"));

    panel.Set_Graphic(0);
    EXPECT_EQ(main.layer(), plain);
    EXPECT_FALSE(main.getComponent<PostProcessLayer>()->enabled());
    EXPECT_EQ(overlay.layer(), plain);
    EXPECT_FALSE(g.active("/World/Fog"));

    panel.Set_Graphic(1);
    EXPECT_EQ(main.layer(), plain);
    EXPECT_FALSE(main.getComponent<PostProcessLayer>()->enabled());
    EXPECT_TRUE(g.active("/World/Fog"));

    // A level outside 0-2 is saved and changes nothing.
    panel.Set_Graphic(3);
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 3);
    EXPECT_EQ(main.layer(), plain);
    EXPECT_TRUE(g.active("/World/Fog"));
}

// The saved 120 and 2 would both name the mark at index 2, so the start has to cope with empty
// mark lists. Set_Graphic still saves the level when there is no restoration script to apply it,
// and logs that the script is absent.
TEST(PausePanel, APanelWithoutMarksOrRestorationStillWorks) {
    MenuGame g;
    g.save.set(keys::FrameRate, 120);
    g.save.set(keys::Graphic_Quality, 2);
    g.load(panelScene(0, 0));
    g.frames(1);
    Pause_Panel& panel = g.first<Pause_Panel>();
    panel.Set_Graphic(1);
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 1);
    EXPECT_TRUE(umbra::log().contains("no SavedState_Of_Levels_Code"));
    // Without a slider the volume is left alone.
    g.game.setListenerVolume(0.5f);
    panel.changeVolume();
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.5f);
}

TEST(PausePanel, MarksComeInThreesOrNotAtAll) {
    MenuGame g;
    g.game.startScene(4);
    EXPECT_NO_THROW(
        g.game.adopt(SceneLoader(gameRegistry()).loadText(panelScene(3, 3), "three.json", g.game)));
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked: it must
    // name the field, the required count and the count found.
    try {
        SceneLoader(gameRegistry()).loadText(panelScene(2, 3), "two.json", g.game);
        FAIL() << "a panel with two frame-rate marks loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Fps_Buttons needs 3 elements, has 2"), std::string::npos)
            << e.what();
    }
    // Too many marks are refused just like too few, and the three frame-rate marks here show that
    // the graphics list is checked on its own.
    try {
        SceneLoader(gameRegistry()).loadText(panelScene(3, 4), "four.json", g.game);
        FAIL() << "a panel with four graphics marks loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Graphic_Buttons needs 3 elements, has 4"), std::string::npos)
            << e.what();
    }
}

} // namespace umbra::test
