/*
 * Starts the first scenes of the game on a RecordingGame and checks what they do with the save,
 * the clock and the player's touches. Saved values go in before a scene starts, because the scenes
 * act on them as they start; frames are then run and the scene index, the saved keys and objects
 * found by path are read back. The last test loads a small scene of its own from JSON instead.
 */
#include "engine/ui/Widgets.h"
#include "game/links/LinkSettings.h"
#include "game/menus/AlertMassageScene.h"
#include "tests/game/links/RecordingGame.h"

#include <gtest/gtest.h>
#include <optional>

namespace umbra::test {

TEST(Router, SendsOnlyPlayersWhoNeverReachedAChapterSceneThroughTheNotice) {
    struct Case {
        std::optional<int> levelSave;
        int scene;
    };
    // The border lies between 2 and 3: a LevelSave of 2 still gives scene 1, while 3 gives scene
    // 2. A missing key counts as 0, and the -1 in the label stands for it.
    const Case cases[] = {{std::nullopt, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {25, 2}};
    for (const Case& c : cases) {
        RecordingGame g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.game.startScene(0);
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << "LevelSave " << c.levelSave.value_or(-1);
    }
}

TEST(Notice, AfterARestartWritesTheFirstRunSettingsAgainAndTheBuildsStoreFlavour) {
    RecordingGame g;
    // LevelSave 1 makes the router choose scene 1. The other seeds differ from the values expected
    // later, such as 120 against 60, so a scene that wrote nothing would fail.
    g.save.set(keys::LevelSave, 1);
    g.save.set(keys::FrameRate, 120);
    g.save.set(keys::ShowSubtitle, 0);
    g.save.set(keys::Graphic_Quality, 2);
    g.save.set(keys::CafeBazaar, 1);
    g.save.set(keys::Myket, 0);
    g.game.startScene(0);
    g.frames(1);
    ASSERT_EQ(g.game.currentSceneIndex(), 1);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 1);
    EXPECT_EQ(g.save.get(keys::Graphic_Quality), 1);
    EXPECT_EQ(g.save.get(keys::FrameRate), 60);
    EXPECT_EQ(g.game.targetFrameRate(), 60);
    // This build is published in Myket.
    EXPECT_EQ(g.save.get(keys::CafeBazaar), 0);
    EXPECT_EQ(g.save.get(keys::Myket), 1);
    EXPECT_EQ(g.save.get(keys::LevelSave), 1);
}

TEST(Notice, TheSubtitleAnswerIsSavedOnlyWhenItIsZeroOrOne) {
    RecordingGame g;
    g.game.startScene(1);
    auto& notice = *g.game.findFirst<AlertMassageScene>();
    notice.ShowSubtitle(0);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 0);
    // 2 and -1 lie just outside the accepted range. The saved 0 must survive both, so clamping 2
    // to 1 would be caught.
    notice.ShowSubtitle(2);
    notice.ShowSubtitle(-1);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 0);
    notice.ShowSubtitle(1);
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 1);
}

TEST(Notice, AFirstRunThroughTheButtonsReachesTheChapterMenu) {
    RecordingGame g;
    g.save.set(keys::EnglishLanguage, 1);
    g.game.startScene(0);
    g.frames(1);
    ASSERT_EQ(g.game.currentSceneIndex(), 1);

    // The loading cover takes the touches until it goes, 1.4 s after the scene started.
    g.press("/Canvas/Subtitle_No");
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 1);
    // 90 frames pass 1.4 s as long as a frame lasts more than about 15.6 ms.
    g.frames(90);
    ASSERT_FALSE(g.game.findPath("/Canvas/Loading")->activeSelf());

    g.press("/Canvas/Subtitle_No");
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 0);
    g.press("/Canvas/Subtitle_Yes");
    EXPECT_EQ(g.save.get(keys::ShowSubtitle), 1);

    g.press("/Canvas/Part1_Store_Button");
    EXPECT_EQ(g.platform.opened, std::vector<std::string>{linkSettings().Part1_Myket_Page_Link});

    g.press("/Canvas/Continue_Button");
    ASSERT_EQ(g.game.currentSceneIndex(), 2);
    EXPECT_EQ(g.game.findPath("/Canvas/Title")->getComponent<Text>()->text, "Umbravale");
    EXPECT_FALSE(g.game.quitRequested());
}

TEST(Notice, QuitButtonsQuit) {
    for (int scene : {1, 2}) {
        RecordingGame g;
        g.game.startScene(scene);
        g.frames(90);
        g.press("/Canvas/Quit_Button");
        EXPECT_TRUE(g.game.quitRequested()) << "scene " << scene;
    }
}

TEST(LoadingOverlay, HidesAtTheEarlierOfItsDelaysOrStays) {
    struct Case {
        int loadingClose;
        int arrivedInWaterWell;
        std::optional<double> hiddenAt;
    };
    // With both flags at 1 the 1.4 s delay wins over 3.1 s. A Loading_Close of 2 acts like 0, so
    // that cover stays.
    const Case cases[] = {{1, 1, 1.4}, {1, 0, 1.4}, {0, 1, 3.1}, {0, 0, std::nullopt}, {2, 0, std::nullopt}};
    for (const Case& c : cases) {
        RecordingGame g;
        g.save.set(keys::ArrivedInWaterWell, c.arrivedInWaterWell);
        g.load(fmt::format(R"({{"objects": [{{"name": "Cover"}},
            {{"name": "Code", "components": [{{"type": "FirstLoading_Code", "FirstLoading": "/Cover", "Loading_Close": {}}}]}}]}})",
                           c.loadingClose));
        std::optional<double> hiddenAt;
        // The limit of 600 frames ends the wait for covers that never hide.
        for (int i = 0; i < 600 && !hiddenAt; ++i) {
            g.frames(1);
            if (!g.game.findPath("/Cover")->activeSelf()) hiddenAt = g.game.time().scaled;
        }
        std::string label =
            fmt::format("Loading_Close {}, ArrivedInWaterWell {}", c.loadingClose, c.arrivedInWaterWell);
        // This must be an ASSERT, as hiddenAt is dereferenced below.
        ASSERT_EQ(hiddenAt.has_value(), c.hiddenAt.has_value()) << label;
        if (c.hiddenAt) {
            EXPECT_NEAR(*hiddenAt, *c.hiddenAt, 1e-9) << label;
        }
    }
}

} // namespace umbra::test
