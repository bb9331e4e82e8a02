/*
 * Drives the main menu's script through a simulated game and reads the results back from the save,
 * the scene objects and the current scene index. The menu takes its settings from the save as it
 * starts, so a test that needs a certain state writes the keys before startScene. Continue, a
 * chapter choice and a restart share one route: Loading_Next is shown at once and the load follows
 * 2.4 s later, so frames must run before the scene index can change. Times passed to untilUnscaled
 * are points on the game's clock, not durations. The Menu reference belongs to the menu scene, so
 * no test touches it after another scene has opened.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "game/ExecutionOrder.h"
#include "game/links/LinkSettings.h"
#include "game/links/Rating.h"
#include "game/menus/Menu.h"
#include "tests/game/menus/MenuGame.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace umbra::test {

namespace {

// Index of the menu scene in the fixtures' build list. Tests compare the current scene with it to
// show that no load has happened yet.
constexpr int kMenuScene = 2;

// The store's keys and values, to show that an operation wrote nothing.
std::vector<std::pair<std::string, Store::Value>> keysOf(const Store& store) {
    // Returns the pairs with their values, so comparing two results catches a changed value as
    // well as an added or removed key.
    return store.entries();
}

} // namespace

// Reads only the class registry, with no game running. The pointers are asserted, not merely
// expected, because the lines after them dereference them.
TEST(Menu, StartsBeforeTheRestorationOfItsScene) {
    const ClassInfo* menu = gameRegistry().find("Menu");
    const ClassInfo* restoration = gameRegistry().find("SavedState_Of_Levels");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(restoration, nullptr);
    EXPECT_EQ(menu->executionOrder, order::kFirst);
    EXPECT_LT(menu->executionOrder, restoration->executionOrder);
    // NextLevel runs only as Loading_Delay's delayed call.
    ASSERT_NE(menu->method("NextLevel"), nullptr);
    EXPECT_FALSE(menu->method("NextLevel")->bindable);
}

// The two counts differ by design: the menu's field keeps the number read at start, 0 here, while
// the save already holds the count with this start added, 1. The missing volume and subtitle keys
// are written with their defaults.
TEST(Menu, OnAFreshStoreHidesContinueAndSetsTheVolumeToFull) {
    MenuGame g;
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    EXPECT_FALSE(menu.Countinue_Button->activeSelf());
    EXPECT_FALSE(menu.Countinue_Text->enabled());
    EXPECT_FLOAT_EQ(menu.VolumeSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), 1.0f);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 1);
    EXPECT_EQ(g.save.get(keys::NumberOfTimes), 1);
    EXPECT_EQ(menu.NumberOfTimes, 0);
    EXPECT_EQ(menu.TargetScene_Number, 0);
}

// Each saved value differs from the default that the fresh-store test sees: volume 0.3 against 1
// and subtitles 0 against 1. A start that overwrote existing keys with defaults would therefore
// fail here.
TEST(Menu, WithAChapterReachedKeepsContinueAndTheSavedSettings) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::musicVolume, 0.3f);
    g.save.set(keys::ShowSubtitle, 0);
    g.save.set(keys::FrameRate, 120);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    EXPECT_TRUE(menu.Countinue_Button->activeSelf());
    EXPECT_TRUE(menu.Countinue_Text->enabled());
    EXPECT_FLOAT_EQ(menu.VolumeSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.3f);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 0);
    EXPECT_FALSE(menu.ShowSubtitle_On->activeSelf());
    EXPECT_TRUE(menu.ShowSubtitle_Off->activeSelf());
    // The saved frame rate is applied when the menu starts.
    EXPECT_EQ(g.game.targetFrameRate(), 120);
}

// Exactly one of the prompt and the buttons is offered per start. The counts 0 to 9 cover three
// full rounds and the first start of a fourth.
TEST(Menu, ShowsTheRatePromptOnEveryThirdStartAndTheButtonsOtherwise) {
    for (int before = 0; before < 10; ++before) {
        MenuGame g;
        g.save.set(keys::LevelSave, 3);
        g.save.set(keys::NumberOfTimes, before);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        // The start being made counts too: a stored 2 makes this the third start, 3 % 3 is 0 and
        // the prompt shows, while a stored 3 makes it the fourth and the buttons come instead. The
        // prompt therefore falls on before = 2, 5 and 8.
        bool prompt = (before + 1) % 3 == 0;
        EXPECT_EQ(menu.NumberOfTimes, before);
        EXPECT_EQ(g.save.get(keys::NumberOfTimes), before + 1);
        EXPECT_EQ(menu.GiveAStar->activeSelf(), prompt) << "start " << before + 1;
        // The buttons appear 3 s after the start, which is 180 frames of 1/60 s. They must still
        // be hidden after 179 frames, whichever kind of start it is.
        g.frames(179);
        EXPECT_FALSE(menu.Buttons->activeSelf()) << "start " << before + 1;
        g.frames(1);
        EXPECT_EQ(menu.Buttons->activeSelf(), !prompt) << "start " << before + 1;
        // Runs on to 20 s to show that nothing scheduled later brings the buttons up behind the
        // prompt or hides them again.
        g.untilUnscaled(20);
        EXPECT_EQ(menu.Buttons->activeSelf(), !prompt) << "start " << before + 1;
    }
}

// Adding one to the largest int would overflow, which is undefined for signed numbers in C++, so
// the count has to stop at the limit.
TEST(Menu, ALaunchCountAtItsLimitStaysThere) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::NumberOfTimes, std::numeric_limits<int>::max());
    g.game.startScene(kMenuScene);
    EXPECT_EQ(g.save.get(keys::NumberOfTimes), std::numeric_limits<int>::max());
}

// Loading_Delay is called with no chapter chosen, so TargetScene_Number is still 0 and the scene
// comes from LevelSave. Values 0 to 3 all open scene 3, the first chapter scene; from 4 on the
// value is itself the scene index, up to 44, the last one in the build.
TEST(Menu, ContinueOpensSceneThreeBelowFourElseTheSavedScene) {
    struct Case {
        int levelSave;
        int scene;
    };
    for (Case c : {Case{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {25, 25}, {44, 44}}) {
        MenuGame g;
        g.save.set(keys::LevelSave, c.levelSave);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        menu.Loading_Delay();
        EXPECT_TRUE(menu.Loading_Next->activeSelf());
        double pressed = g.game.time().scaled;
        // Steps one frame at a time so that the elapsed time is read on the very frame of the
        // load. The limit of 10 s ends the loop if no load comes, and the scene check then fails
        // instead of the test hanging.
        while (g.game.currentSceneIndex() == kMenuScene && g.game.time().scaled < 10)
            g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << "LevelSave " << c.levelSave;
        EXPECT_NEAR(g.game.time().scaled - pressed, 2.4, 1e-9) << "LevelSave " << c.levelSave;
        // Continue chooses no chapter.
        EXPECT_FALSE(g.save.has(keys::Chapter3_Selected));
    }
}

TEST(Menu, ChapterNumbersOutsideOneToFiveAreIgnored) {
    // 0 and 6 are the nearest values on either side of the valid range; -1 and 100 lie further
    // out.
    for (int n : {0, 6, -1, 100}) {
        MenuGame g;
        g.save.set(keys::LevelSave, 25);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        // Taken after the scene has started, because the start itself writes to the save, the
        // launch count for one.
        auto before = keysOf(g.store);
        menu.Chapter_Select(n);
        EXPECT_EQ(keysOf(g.store), before) << n;
        EXPECT_EQ(menu.TargetScene_Number, 0) << n;
        EXPECT_FALSE(menu.Loading_Next->activeSelf()) << n;
        // 5 s is more than twice the 2.4 s delay, so a load scheduled by mistake would have
        // happened by then.
        g.untilUnscaled(5);
        EXPECT_EQ(g.game.currentSceneIndex(), kMenuScene) << n;
    }
}

// The choice records its target scene and sets its keys at once, and LevelSave keeps the player's
// progress at 25 even when an earlier chapter is opened. Chapter3_Selected ends at 1 for chapter 4
// alone and at 0 for the others.
TEST(Menu, EachChapterWritesItsKeysAndOpensItsFirstScene) {
    struct Case {
        int chapter;
        int scene;
        int chapterThreeSelected;
    };
    for (Case c : {Case{1, 3, 0}, {2, 9, 0}, {3, 14, 0}, {4, 27, 1}, {5, 38, 0}}) {
        MenuGame g;
        g.save.set(keys::LevelSave, 25);
        // Seeds the opposite of the expected value, so that a choice which left the key alone
        // would fail: chapter 4 expects 1 and starts from 0, the others expect 0 and start from 1.
        g.save.set(keys::Chapter3_Selected, 1 - c.chapterThreeSelected);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        menu.Chapter_Select(c.chapter);
        EXPECT_EQ(menu.TargetScene_Number, c.scene);
        EXPECT_EQ(g.save.get(keys::Chapter_Selecet_From_Menu), 1);
        EXPECT_EQ(g.save.get(keys::Chapter3_Selected), c.chapterThreeSelected);
        EXPECT_EQ(g.save.get(keys::LevelSave), 25);
        // 2.4 s at 1/60 s a frame: the load happens at the end of frame 144.
        g.frames(143);
        // 143 frames make about 2.383 s, just short of the delay, so the menu must still be open.
        EXPECT_EQ(g.game.currentSceneIndex(), kMenuScene);
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << "chapter " << c.chapter;
    }
}

// The pending load carries no scene of its own; it reads TargetScene_Number when it fires. The
// press at 0 s sets 9, the press at 1 s replaces it with 38, and the load at 2.4 s opens 38.
TEST(Menu, ASecondChoiceWithinTheDelayWinsTheFirstLoad) {
    MenuGame g;
    g.save.set(keys::LevelSave, 25);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    menu.Chapter_Select(2);
    g.untilUnscaled(1);
    menu.Chapter_Select(5);
    EXPECT_EQ(menu.TargetScene_Number, 38);
    // The first scheduled load, 2.4 s after the first press, already opens the second choice.
    g.untilUnscaled(2.4 + 1e-3);
    EXPECT_EQ(g.game.currentSceneIndex(), 38);
}

TEST(Menu, ANewGameWithProgressOnlyAsks) {
    MenuGame g;
    g.save.set(keys::LevelSave, 25);
    g.game.startScene(kMenuScene);
    // The buttons show only after 3 s. Without this wait they would be hidden anyway, and the
    // check that NewGame hides them would prove nothing.
    g.untilUnscaled(3);
    Menu& menu = g.first<Menu>();
    auto before = keysOf(g.store);
    menu.NewGame();
    EXPECT_EQ(keysOf(g.store), before);
    EXPECT_FALSE(menu.Buttons->activeSelf());
    EXPECT_TRUE(menu.NewGameAlarm->activeSelf());
    EXPECT_FALSE(menu.Loading_Next->activeSelf());
    // Well past 2.4 s, so the question alone has scheduled no load. It also fixes the clock at 10
    // s, from which the restart's load is due at 12.4 s.
    g.untilUnscaled(10);
    EXPECT_EQ(g.game.currentSceneIndex(), kMenuScene);
    // The restart: "LevelSave" 1 and scene 3 after 2.4 s.
    menu.SaveGameRestart();
    EXPECT_EQ(g.save.get(keys::LevelSave), 1);
    EXPECT_TRUE(menu.Loading_Next->activeSelf());
    g.untilUnscaled(12.4 + 1e-3);
    EXPECT_EQ(g.game.currentSceneIndex(), 3);
}

// With LevelSave below 3 there is nothing to lose, so the question is skipped and the keys come
// out as Chapter_Select(1) leaves them. Chapter3_Selected starts at 1 to show that it is cleared.
TEST(Menu, ANewGameWithoutProgressStartsChapterOne) {
    for (int levelSave : {0, 1, 2}) {
        MenuGame g;
        g.save.set(keys::LevelSave, levelSave);
        g.save.set(keys::Chapter3_Selected, 1);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        menu.NewGame();
        EXPECT_FALSE(menu.NewGameAlarm->activeSelf());
        EXPECT_TRUE(menu.Loading_Next->activeSelf());
        EXPECT_EQ(g.save.get(keys::Chapter_Selecet_From_Menu), 1);
        EXPECT_EQ(g.save.get(keys::Chapter3_Selected), 0);
        g.untilUnscaled(2.4 + 1e-3);
        EXPECT_EQ(g.game.currentSceneIndex(), 3) << "LevelSave " << levelSave;
    }
}

// Unlike the player's choices, this one skips the loading screen and the 2.4 s delay: the
// requested scene is current after a single frame.
TEST(Menu, TheTestControlLoadsAtOnceAndWritesNothing) {
    MenuGame g;
    g.save.set(keys::LevelSave, 25);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    auto before = keysOf(g.store);
    menu.Select_Level_For_Test(17);
    EXPECT_FALSE(menu.Loading_Next->activeSelf());
    g.frames(1);
    EXPECT_EQ(g.game.currentSceneIndex(), 17);
    EXPECT_EQ(keysOf(g.store), before);
}

TEST(Menu, TheSubtitleSwitchFlipsZeroAndOneAndLeavesOtherValues) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::ShowSubtitle, 1);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    // Starts from a saved 1, so the first press gives 0. Four presses cover both directions twice
    // and show that the two marks swap each time.
    for (int expected : {0, 1, 0, 1}) {
        menu.ShowSubtitle_Main_Setting();
        EXPECT_EQ(g.save.get(keys::ShowSubtitle), expected);
        EXPECT_EQ(menu.ShowSubtitle_On->activeSelf(), expected == 1);
        EXPECT_EQ(menu.ShowSubtitle_Off->activeSelf(), expected == 0);
    }
    // Written straight to the save between presses. The next press finds neither 0 nor 1, so the
    // value and the marks stay as the last flip left them, with the on mark shown.
    g.save.set(keys::ShowSubtitle, 2);
    menu.ShowSubtitle_Main_Setting();
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 2);
    EXPECT_TRUE(menu.ShowSubtitle_On->activeSelf());
    EXPECT_FALSE(menu.ShowSubtitle_Off->activeSelf());
}

TEST(Menu, AStoredSubtitleValueOtherThanZeroOrOneLeavesTheSwitchAsBuilt) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::ShowSubtitle, 7);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    // As the scene file has it: on shown, off hidden.
    EXPECT_TRUE(menu.ShowSubtitle_On->activeSelf());
    EXPECT_FALSE(menu.ShowSubtitle_Off->activeSelf());
}

TEST(Menu, TheFrameRateChangesAtOnceTheGraphicsLevelOnlyInTheSave) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::Graphic_Quality, 1);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    // 45 is not one of the usual rates, yet it is applied and saved like the others: the method
    // does not restrict its argument.
    for (int fps : {30, 60, 120, 45}) {
        menu.Set_Fps(fps);
        EXPECT_EQ(g.game.targetFrameRate(), fps);
        EXPECT_EQ(g.save.get(keys::FrameRate), fps);
    }
    GameObject& camera = g.obj("/Main Camera");
    // The camera's state is noted before the call, because the menu only stores the level. In a
    // chapter scene the pause panel applies the same setting to the cameras at once.
    int layer = camera.layer();
    bool postProcessing = camera.getComponent<PostProcessLayer>()->enabled();
    menu.Set_Graphic(2);
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 2);
    EXPECT_EQ(camera.layer(), layer);
    EXPECT_EQ(camera.getComponent<PostProcessLayer>()->enabled(), postProcessing);
}

TEST(Menu, TheSliderSetsTheListenerVolumeAndTheSave) {
    MenuGame g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::musicVolume, 1.0f);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    // No menu method is called here. Setting the slider is enough, so this also checks that the
    // scene connects the slider to the menu.
    menu.VolumeSlider->setValue(0.35f);
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.35f);
    EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), 0.35f);
}

TEST(Menu, LinksFollowTheSavedStoreFlavour) {
    const LinkSettings& s = linkSettings();
    {
        MenuGame g;
        g.save.set(keys::LevelSave, 3);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        menu.Aparat_Url();
        menu.Youtube_Url();
        menu.Pelto_Url();
        // With neither flavour key at 1 the store links do nothing, nor does the rating.
        menu.Qorin_Part1_Url();
        menu.OtherGames();
        // Empties the log so that the check below concerns the rating call alone.
        umbra::log().clear();
        menu.getRateToGame();
        EXPECT_FALSE(umbra::log().contains(links::kNoStoreAppLine));
        // Compares the whole list, so it proves both the order of the three channel links and that
        // the store links between them and the end opened nothing.
        EXPECT_EQ(g.platform.opened, (std::vector<std::string>{s.Aparat_Channel_Link, s.YouTube_Channel_Link,
                                                               s.Pelto_Bazaar_Page_Link}));
    }
    {
        MenuGame g;
        g.save.set(keys::LevelSave, 3);
        g.save.set(keys::CafeBazaar, 1);
        g.game.startScene(kMenuScene);
        Menu& menu = g.first<Menu>();
        menu.Qorin_Part1_Url();
        menu.OtherGames();
        EXPECT_EQ(g.platform.opened,
                  (std::vector<std::string>{s.Part1_Bazaar_Page_Link, s.Bazaar_Developer_Page_Link}));
    }
}

// Needs RecordingDevice, whose bridge keeps each platform call as text. The address is the link
// prefix followed directly by the package id, and it is enough that one recorded call parses it.
TEST(Menu, RatingInAMyketBuildOpensMyketsCommentPageForEpisodeTwo) {
    MenuGame<RecordingDevice> g;
    g.save.set(keys::LevelSave, 3);
    g.save.set(keys::Myket, 1);
    g.game.startScene(kMenuScene);
    Menu& menu = g.first<Menu>();
    menu.getRateToGame();
    const std::string address = linkSettings().Myket_Rate_Link_Prefix + linkSettings().Part2_Package_Id;
    bool found = false;
    for (const auto& call : g.platform.bridge.calls())
        found = found || call.find("android.net.Uri.parse(" + address + ")") != std::string::npos;
    EXPECT_TRUE(found);
    // Accepting the prompt is remembered for the launch wizard of episode one.
    menu.GiveAStar_Yes();
    EXPECT_EQ(g.save.get(keys::GiveAStar_Yes_Number), 1);
}

// Presses controls by their path in the scene instead of calling the script, so a control wired to
// the wrong method fails here. The stored launch count of 0 makes this the first start, which
// shows the buttons rather than the rate prompt.
TEST(Menu, TheSceneBindsEveryControl) {
    MenuGame g;
    g.save.set(keys::LevelSave, 25);
    g.save.set(keys::Chapter_Number_Passed, 5);
    g.save.set(keys::NumberOfTimes, 0);
    g.game.startScene(kMenuScene);
    g.untilUnscaled(3);
    Menu& menu = g.first<Menu>();
    ASSERT_TRUE(menu.Buttons->activeSelf());
    g.press("/Canvas/Buttons/Fps_120");
    EXPECT_EQ(g.game.targetFrameRate(), 120);
    g.press("/Canvas/Buttons/Graphic_0");
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 0);
    g.press("/Canvas/Buttons/NewGame");
    ASSERT_TRUE(menu.NewGameAlarm->activeSelf());
    g.press("/Canvas/NewGameAlarm/Back");
    EXPECT_TRUE(menu.Buttons->activeSelf());
    // The loading screen takes every touch once a choice is made.
    g.press("/Canvas/Buttons/Continue");
    ASSERT_TRUE(menu.Loading_Next->activeSelf());
    // Had this press got through, the target would be 3, chapter one's scene. It stays 0, so the
    // pending load still follows LevelSave and opens 25.
    g.press("/Canvas/Buttons/Chapter_1");
    EXPECT_EQ(menu.TargetScene_Number, 0);
    g.untilUnscaled(g.game.time().unscaled + 2.4);
    EXPECT_EQ(g.game.currentSceneIndex(), 25);
}

} // namespace umbra::test
