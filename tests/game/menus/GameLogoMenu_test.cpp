/*
 * Drives the menu scene at index 0 from launch to the start of a level: which screen a launch
 * opens, the timed steps of the setup wizard, the settings and language choices, and the ways into
 * a level. The menu reads the save as it starts, so seeds are written before g.start(0). Most
 * steps then call GameLogoMenu's methods directly instead of pressing buttons, and g.until runs
 * the game to an absolute scaled time, which is why delays are added to a stored press time.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/language/TextTables.h"
#include "game/links/LinkSettings.h"
#include "game/menus/GameLogoMenu.h"
#include "tests/game/menus/EpisodeOneGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace umbra::test {

namespace {

// These paths must match the object names in the scene letter for letter, odd spelling included.
constexpr std::string_view kMain = "/Canvas/MainCanvas";
constexpr std::string_view kContinueText = "/Canvas/MainCanvas/Buttons/Countinue_Buttoun/Countinue_Text";
constexpr std::string_view kNewGameLabel = "/Canvas/MainCanvas/Buttons/NewGame/Label";

} // namespace

TEST(LaunchWizard, FirstLaunchesShowTheWizardAndLaterOnesTheMainCanvasOrEveryThirdTheRatePrompt) {
    enum class Shows { Wizard, MainCanvasAtOnce, MainCanvasLater, RatePrompt };
    struct Case {
        std::optional<int> levelSave;
        int launchesBefore;
        int agreedToRate;
        Shows shows;
    };
    // A LevelSave that is missing or 0 gives the wizard. Otherwise the launch number decides,
    // which is launchesBefore plus one: 2, 5 and 8 before make launches 3, 6 and 9, which ask for
    // a rating. If the player has agreed already, those same launches show the main canvas with a
    // late continue text, and launch 10 is back to showing it at once.
    const Case cases[] = {
        {std::nullopt, 0, 0, Shows::Wizard},
        // A player who never starts a level sees the wizard every time, the third launch too.
        {0, 2, 0, Shows::Wizard},
        {1, 0, 0, Shows::MainCanvasAtOnce},
        {1, 1, 0, Shows::MainCanvasAtOnce},
        {1, 2, 0, Shows::RatePrompt},
        {5, 3, 0, Shows::MainCanvasAtOnce},
        {1, 5, 0, Shows::RatePrompt},
        {2, 8, 0, Shows::RatePrompt},
        {1, 2, 1, Shows::MainCanvasLater},
        {1, 8, 1, Shows::MainCanvasLater},
        {1, 9, 1, Shows::MainCanvasAtOnce},
    };
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.save.set(keys::NumberOfTimes, c.launchesBefore);
        g.save.set(keys::GiveAStar_Yes_Number, c.agreedToRate);
        g.start(0);
        const std::string label = fmt::format("LevelSave {}, launch {}, agreed {}", c.levelSave.value_or(-1),
                                              c.launchesBefore + 1, c.agreedToRate);
        EXPECT_EQ(g.save.get(keys::NumberOfTimes), c.launchesBefore + 1) << label;
        // The field keeps the count as it was read, before this launch was added. With 2 launches
        // before, the save holds 3 and the field 2.
        EXPECT_EQ(g.first<GameLogoMenu>().NumberOfTimes, c.launchesBefore) << label;
        EXPECT_EQ(g.active("/Canvas/Language"), c.shows == Shows::Wizard) << label;
        EXPECT_EQ(g.active("/Canvas/GiveAStar"), c.shows == Shows::RatePrompt) << label;
        EXPECT_EQ(g.active(kMain), c.shows == Shows::MainCanvasAtOnce || c.shows == Shows::MainCanvasLater)
            << label;
        // The continue text: from the second frame, 4 s later, or not before the prompt is answered.
        g.frames(1);
        EXPECT_EQ(g.active(kContinueText), c.shows == Shows::MainCanvasAtOnce) << label;
        g.until(4.0);
        EXPECT_EQ(g.active(kContinueText),
                  c.shows == Shows::MainCanvasAtOnce || c.shows == Shows::MainCanvasLater)
            << label;
        // In these cases the frame rate is saved at launch on the wizard path alone, so the mere
        // presence of the key tells which path ran.
        EXPECT_EQ(g.save.has(keys::TargetFPS), c.shows == Shows::Wizard) << label;
    }
}

TEST(LaunchWizard, MarksTheSavedQualityAndSixtyFramesWhileTheGameRunsAtTheHighLevel) {
    struct Case {
        std::optional<int> quality;
        bool low;
        bool high;
    };
    // A quality outside 0 and 1 marks nothing: the scene's own marks stay (both hidden).
    const Case cases[] = {{std::nullopt, true, false}, {0, true, false}, {1, false, true}, {2, false, false}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.quality) g.save.set(keys::QualityLevel, *c.quality);
        // 120 is a valid choice, so finding 60 afterwards proves that the wizard overwrites a
        // saved rate and does not just fill in a missing one.
        g.save.set(keys::TargetFPS, 120);
        g.start(0);
        const std::string label = fmt::format("QualityLevel {}", c.quality.value_or(-1));
        EXPECT_EQ(g.game.qualityLevel(), 1) << label;
        EXPECT_EQ(g.save.get(keys::TargetFPS), 60) << label;
        // activeSelf reads the object's own switch, so the marks can be checked while the wizard
        // is still on its language page.
        EXPECT_EQ(g.obj("/Canvas/GraphicSet/LowQuality_BG").activeSelf(), c.low) << label;
        EXPECT_EQ(g.obj("/Canvas/GraphicSet/HighQuality_BG").activeSelf(), c.high) << label;
        EXPECT_FALSE(g.obj("/Canvas/FrameRateSet/Fps_30_BG").activeSelf()) << label;
        EXPECT_TRUE(g.obj("/Canvas/FrameRateSet/Fps_60_BG").activeSelf()) << label;
        EXPECT_FALSE(g.obj("/Canvas/FrameRateSet/Fps_120_BG").activeSelf()) << label;
    }
}

// Each step is called when the cover of the step before has gone, so the calls fall at 0, 5, 10
// and 15 s after the first press. A step called at 5 s shows its panel at 7 s and is clear of its
// cover at 10 s. The last step differs: the main canvas comes at 17 s with no cover over it, and
// the continue text follows 4 s later, at 21 s.
TEST(LaunchWizard, EachStepBringsUpItsPanelTwoSecondsLaterUnderALoadingCoverForThreeMore) {
    EpisodeOneMenus g;
    g.start(0);
    // The scene opens under a loading cover of its own. It has to be gone first, or the checks on
    // the same object below could not tell the two covers apart.
    g.until(3.0);
    ASSERT_FALSE(g.active("/Canvas/Loading"));
    auto& menu = g.first<GameLogoMenu>();
    const double pressed = g.game.time().scaled;
    menu.LoadingAttention();
    EXPECT_TRUE(g.active("/Canvas/Loading_Next"));
    EXPECT_EQ(g.obj("/Sounds/Click").getComponent<AudioSource>()->plays(), 1u);
    // Times just before and at the limit are checked in pairs, which pins the delay down to 0.02
    // s.
    g.until(pressed + 1.98);
    EXPECT_FALSE(g.active("/Canvas/Attention"));
    g.until(pressed + 2.0);
    EXPECT_TRUE(g.active("/Canvas/Attention"));
    EXPECT_FALSE(g.active("/Canvas/Language"));
    EXPECT_TRUE(g.active("/Canvas/Loading"));
    EXPECT_FALSE(g.active("/Canvas/Loading_Next"));
    g.until(pressed + 4.98);
    EXPECT_TRUE(g.active("/Canvas/Loading"));
    g.until(pressed + 5.0);
    EXPECT_FALSE(g.active("/Canvas/Loading"));

    // The attention panel stays shown under the graphics panel; the frame-rate step hides only the
    // graphics panel.
    menu.LoadingGraphicSet();
    g.until(pressed + 10.0);
    EXPECT_TRUE(g.active("/Canvas/GraphicSet"));
    EXPECT_TRUE(g.active("/Canvas/Attention"));
    menu.LoadingNext();
    g.until(pressed + 15.0);
    EXPECT_FALSE(g.active("/Canvas/GraphicSet"));
    EXPECT_TRUE(g.active("/Canvas/FrameRateSet"));
    EXPECT_FALSE(g.active(kMain));
    menu.LoadingNext_2();
    g.until(pressed + 17.0);
    EXPECT_TRUE(g.active(kMain));
    EXPECT_TRUE(g.active("/Sounds/BG_Ost"));
    EXPECT_FALSE(g.active("/Canvas/Loading"));
    EXPECT_FALSE(g.active(kContinueText));
    g.until(pressed + 21.0);
    EXPECT_TRUE(g.active(kContinueText));
}

TEST(LaunchWizard, SettingsChoicesSaveApplyAndMarkThemWithTheFarsiNoticeInEveryLanguage) {
    EpisodeOneMenus g;
    g.save.set(keys::LevelSave, 1);
    // The English flag is set on purpose: the notices checked below must be Farsi all the same.
    g.save.set(keys::EnglishLanguage, 1);
    g.start(0);
    auto& menu = g.first<GameLogoMenu>();
    const std::string notice = "/Canvas/Setting_Notifications/Text";

    menu.Low();
    EXPECT_EQ(g.game.qualityLevel(), 0);
    EXPECT_EQ(g.save.get(keys::QualityLevel), 0);
    EXPECT_EQ(g.text(notice), "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﮏﯿﻓﺍﺮﮔ");
    EXPECT_TRUE(g.obj("/Canvas/GraphicSet/LowQuality_BG").activeSelf());
    EXPECT_FALSE(g.obj("/Canvas/GraphicSet/HighQuality_BG").activeSelf());
    menu.High();
    EXPECT_EQ(g.game.qualityLevel(), 1);
    EXPECT_EQ(g.save.get(keys::QualityLevel), 1);
    EXPECT_FALSE(g.obj("/Canvas/GraphicSet/LowQuality_BG").activeSelf());
    EXPECT_TRUE(g.obj("/Canvas/GraphicSet/HighQuality_BG").activeSelf());

    struct Choice {
        // A pointer to member lets one loop run the three frame-rate methods. The call needs its
        // parentheses, since a function call binds tighter than the .* operator.
        void (GameLogoMenu::*method)();
        int fps;
    };
    // Neighbouring choices differ, so each pass has to move the mark, the saved value and the
    // applied rate. A method that did nothing would leave the rate of the pass before and fail.
    for (const Choice& c : {Choice{&GameLogoMenu::FPS_120, 120}, Choice{&GameLogoMenu::FPS_30, 30},
                            Choice{&GameLogoMenu::FPS_60, 60}}) {
        (menu.*c.method)();
        EXPECT_EQ(g.save.get(keys::TargetFPS), c.fps);
        EXPECT_EQ(g.game.targetFrameRate(), c.fps);
        EXPECT_EQ(g.text(notice), "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﺖﯾﺭ ﻢﯾﺮﻓ");
        EXPECT_EQ(g.obj("/Canvas/FrameRateSet/Fps_30_BG").activeSelf(), c.fps == 30);
        EXPECT_EQ(g.obj("/Canvas/FrameRateSet/Fps_60_BG").activeSelf(), c.fps == 60);
        EXPECT_EQ(g.obj("/Canvas/FrameRateSet/Fps_120_BG").activeSelf(), c.fps == 120);
    }
    // Five choices, five clicks.
    EXPECT_EQ(g.obj("/Sounds/Click").getComponent<AudioSource>()->plays(), 5u);
}

TEST(LaunchWizard, ContinueAndNewGameOpenTheSavedLevelWithOneSceneBetweenLevelsTwoAndThree) {
    struct Case {
        std::optional<int> levelSave;
        int scene;
    };
    // Levels 1 and 2 open the scene with their own number, and from 3 on the scene is the level
    // plus one, so 3 opens scene 4 and 5 opens scene 6. Scene 3 is the one in between and is not
    // reached from a saved level here. A missing key and 0 both open level one.
    const Case cases[] = {{std::nullopt, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.start(0);
        auto& menu = g.first<GameLogoMenu>();
        const std::string label = fmt::format("LevelSave {}", c.levelSave.value_or(-1));
        const double pressed = g.game.time().scaled;
        // The sequence has three points: the sounds change and the button goes at once, the cover
        // comes at 9 s, and the scene changes at 10 s. The check at 9.98 s makes sure the cover is
        // up before the change.
        menu.LoadingAnimation();
        EXPECT_TRUE(g.active("/Sounds/CreepySound")) << label;
        EXPECT_FALSE(g.active("/Sounds/BG_Ost")) << label;
        EXPECT_FALSE(g.active("/Canvas/MainCanvas/Buttons/Countinue_Buttoun")) << label;
        g.until(pressed + 8.98);
        EXPECT_FALSE(g.active("/Canvas/Loading_Next")) << label;
        g.until(pressed + 9);
        EXPECT_TRUE(g.active("/Canvas/Loading_Next")) << label;
        g.until(pressed + 9.98);
        EXPECT_EQ(g.game.currentSceneIndex(), 0) << label;
        g.until(pressed + 10);
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << label;
    }
}

// Values a damaged or crafted save can hold: the launch count stays at its limit, and a saved level
// past the build list takes the loading cover away again instead of leaving the player under it.
TEST(LaunchWizard, ASavedLevelPastTheBuildListLeavesTheMenuUsableAndTheCountSaturates) {
    // 99999 is simply past the end of the list. The largest int also covers the step from level to
    // scene, where adding one would overflow.
    for (int levelSave : {99999, std::numeric_limits<int>::max()}) {
        EpisodeOneMenus g;
        g.save.set(keys::LevelSave, levelSave);
        g.save.set(keys::NumberOfTimes, std::numeric_limits<int>::max());
        g.start(0);
        EXPECT_EQ(g.save.get(keys::NumberOfTimes), std::numeric_limits<int>::max());
        auto& menu = g.first<GameLogoMenu>();
        // Start-up messages are dropped here, so the one found below must come from
        // LoadingAnimation.
        log().clear();
        const double pressed = g.game.time().scaled;
        menu.LoadingAnimation();
        g.until(pressed + 10);
        EXPECT_EQ(g.game.currentSceneIndex(), 0) << levelSave;
        EXPECT_FALSE(menu.Loading_Text->activeSelf()) << levelSave;
        EXPECT_TRUE(
            log().contains(fmt::format("saved level {} is not a scene of the build list", levelSave)));
    }
}

TEST(LaunchWizard, NewGameStartsAtOnceUntilALevelPastTheFirstIsSavedThenAsksFirst) {
    struct Case {
        std::optional<int> levelSave;
        bool asks;
    };
    // A saved level of 2 is the first that makes the menu ask. With less there is no later level
    // to lose, and the new game starts without a question.
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, false}, {2, true}, {5, true}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.start(0);
        auto& menu = g.first<GameLogoMenu>();
        const std::string label = fmt::format("LevelSave {}", c.levelSave.value_or(-1));
        const double pressed = g.game.time().scaled;
        menu.NewGame();
        EXPECT_EQ(g.obj("/Canvas/MainCanvas/NewGameAlarm").activeSelf(), c.asks) << label;
        if (c.asks) {
            // An unasked start needs about one second, so still being in scene 0 after three shows
            // that the open question holds the new game back.
            g.until(pressed + 3);
            EXPECT_EQ(g.game.currentSceneIndex(), 0) << label;
            // The answer puts LevelSave back to 1 before loading, so a save at level 5 starts over
            // in scene 1 too.
            menu.SaveGameRestart();
            EXPECT_EQ(g.save.get(keys::LevelSave), 1) << label;
        }
        EXPECT_TRUE(g.active("/Canvas/Loading_Next")) << label;
        // The wait counts from now and not from the first press, because the rows that ask have
        // already used up 3 s.
        g.until(g.game.time().scaled + 1.0);
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), 1) << label;
    }
}

TEST(LaunchWizard, ConvertsAtStartOnlyWithASavedLevelAndTheEnglishFlag) {
    struct Case {
        int levelSave;
        int flag;
        bool english;
    };
    // Both conditions are needed: flag 1 without a saved level stays Farsi, and so does a saved
    // level with flag 0. The last row shows that the flag must be exactly 1, as 2 does not
    // convert.
    const Case cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {3, 2, false}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        g.save.set(keys::LevelSave, c.levelSave);
        g.save.set(keys::EnglishLanguage, c.flag);
        g.start(0);
        const std::string label = fmt::format("LevelSave {}, flag {}", c.levelSave, c.flag);
        EXPECT_EQ(g.text(kNewGameLabel), c.english ? "New Game" : "ﺪﯾﺪﺟ ﯼﺯﺎﺑ") << label;
        EXPECT_EQ(g.obj("/Canvas/MainCanvas/Umbravale_Logo").getComponent<Image>()->picture,
                  c.english ? "umbravale_logo_en" : "umbravale_logo_fa")
            << label;
        EXPECT_EQ(g.obj("/Canvas/MainCanvas/EpisodeOne_Logo").getComponent<Image>()->picture,
                  c.english ? "episode_one_logo_en" : "episode_one_logo_fa")
            << label;
    }
}

TEST(LaunchWizard, LanguageButtonsConvertAtOnceAndFarsiLeavesTheNoticeAndFrameRatePagesAlone) {
    EpisodeOneMenus g;
    g.start(0);
    auto& menu = g.first<GameLogoMenu>();
    // Kept from the untouched scene, before the switch to English replaces it.
    const std::string farsiNotice = g.text("/Canvas/Attention/Text");
    menu.EnglishLanguageSet();
    EXPECT_EQ(g.save.get(keys::EnglishLanguage), 1);
    const TextTable& table = gameLogoMenuTable();
    for (const TextRow& row : table.texts)
        EXPECT_EQ(menu.TextsInScene[std::size_t(row.index)]->text, row.english) << "row " << row.index;

    // Farsi must come after English here. Rows with farsiKeepsScene are not written by the Farsi
    // branch, so they still hold the English from the call before, and that is what tells them
    // from the rows that are written.
    menu.FarsiLanguageSet();
    EXPECT_EQ(g.save.get(keys::EnglishLanguage), 0);
    for (const TextRow& row : table.texts)
        EXPECT_EQ(menu.TextsInScene[std::size_t(row.index)]->text,
                  row.farsiKeepsScene ? row.english : row.farsi)
            << "row " << row.index;
    EXPECT_NE(g.text("/Canvas/Attention/Text"), farsiNotice);
    EXPECT_EQ(g.obj("/Canvas/MainCanvas/Umbravale_Logo").getComponent<Image>()->picture, "umbravale_logo_fa");

    // Any other flag changes nothing.
    menu.EnglishLanguageSet();
    // The flag is written straight to the save, past the two language methods, because they set it
    // to 1 or 0 themselves. The scene must stay in English, the language it was last converted to.
    g.save.set(keys::EnglishLanguage, 2);
    menu.ConvertTextLanguage();
    EXPECT_EQ(g.text(kNewGameLabel), "New Game");
    EXPECT_EQ(g.obj("/Canvas/MainCanvas/EpisodeOne_Logo").getComponent<Image>()->picture,
              "episode_one_logo_en");
}

// A fresh start shows what the Farsi branch would write, and Farsi of its own where the branch writes
// nothing.
TEST(LaunchWizard, TheSceneStartsWithTheFarsiOfItsTextTable) {
    EpisodeOneMenus g;
    g.start(0);
    const auto& texts = g.first<GameLogoMenu>().TextsInScene;
    ASSERT_EQ(texts.size(), 45u);
    // No level is saved, so nothing is converted at start and the texts read here are the scene's
    // own. For rows the Farsi branch skips there is no table text to compare with, so they need
    // only be filled and differ from the English.
    for (const TextRow& row : gameLogoMenuTable().texts) {
        const std::string& shown = texts[std::size_t(row.index)]->text;
        if (row.farsiKeepsScene) {
            EXPECT_FALSE(shown.empty()) << "row " << row.index;
            EXPECT_NE(shown, row.english) << "row " << row.index;
        } else {
            EXPECT_EQ(shown, row.farsi) << "row " << row.index;
        }
    }
}

TEST(LaunchWizard, RatingAndChannelButtons) {
    EpisodeOneMenus g;
    g.save.set(keys::LevelSave, 1);
    g.start(0);
    auto& menu = g.first<GameLogoMenu>();
    menu.GiveAStar_Yes();
    EXPECT_EQ(g.save.get(keys::GiveAStar_Yes_Number), 1);
    menu.getRateToGame();
    EXPECT_TRUE(log().contains("bazaar or myket nasb nist!"));
    menu.Aparat_Url();
    menu.Youtube_Url();
    // The whole list is compared, so the order counts, and the rating call before must not have
    // opened a page.
    EXPECT_EQ(g.platform.opened, (std::vector<std::string>{linkSettings().Aparat_Channel_Link,
                                                           linkSettings().YouTube_Channel_Link}));
    menu.Quit();
    EXPECT_TRUE(g.game.quitRequested());
}

TEST(LaunchWizard, ASceneWhoseTextsDoNotReachTheTableDoesNotLoad) {
    EpisodeOneMenus g;
    // The line breaks in this text are part of the test. The Menu object stands on its third line,
    // which is where the 3 in "logo.json:3" comes from, so moving it changes the expected message.
    // One text is listed three times, which is enough to fill the array but leaves it 42 short of
    // the table.
    const std::string scene = R"({"objects": [
        {"name": "A", "components": [{"type": "Text"}]},
        {"name": "Menu", "components": [{"type": "GameLogoMenu", "TextsInScene": ["/A", "/A", "/A"]}]}]})";
    try {
        SceneLoader(gameRegistry()).loadText(scene, "logo.json", g.game);
        // Without this, a scene that loaded without an exception would pass the test unnoticed.
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        EXPECT_STREQ(
            e.what(),
            "logo.json:3: object \"/Menu\", GameLogoMenu: TextsInScene needs 45 elements, has 3 for its "
            "text table");
    }
}

} // namespace umbra::test
