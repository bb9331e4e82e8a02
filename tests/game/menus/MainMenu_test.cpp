/*
 * Tests the main menu inside level one, which runs from the scene at index 1. Saved counts, levels
 * and settings are seeded before the scene starts, as the menu reads them then, and the tests
 * compare three things that can differ: the value in the save, the menu's field and what the
 * engine applies. The settings exist on two panels that share one set of saved values, so many
 * checks are made once for each panel. Buttons are pressed after 3 s, when the splash has gone.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/core/Log.h"
#include "game/links/LinkSettings.h"
#include "game/menus/MainMenu.h"
#include "tests/game/menus/EpisodeOneGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

namespace umbra::test {

namespace {

// A scene index in the build list of EpisodeOneMenus, not a LevelSave value.
constexpr int kLevelOne = 1;
constexpr std::string_view kNotice = "/MainMenu_Canvas/Setting_Notifications/Text";

// Looks on the first settings panel, then on the second, and returns the highlight's own active
// flag. This works because the names differ between the panels, as with Fps_30_BG and Fps_30_BG_2;
// a name used on both would be read from the first alone.
bool shown(EpisodeOneMenus& g, std::string_view name) {
    for (const char* panel : {"Settings_1", "Settings_2"})
        if (GameObject* o = g.game.findPath(fmt::format("/MainMenu_Canvas/{}/{}", panel, name)))
            return o->activeSelf();
    // A misspelt name must not pass for a hidden highlight, which returning false would allow.
    throw std::runtime_error("no highlight " + std::string(name));
}

} // namespace

TEST(MainMenu, AsksForARatingOnTheFifthTenthFifteenthAndTwentyFifthStartOnly) {
    struct Case {
        int startsBefore;
        int ratedBefore;
        bool asks;
    };
    // Agreeing before does not stop the later prompts.
    const Case cases[] = {{0, 0, false},  {3, 0, false}, {4, 0, true},   {9, 1, true},  {14, 0, true},
                          {19, 0, false}, {24, 2, true}, {25, 0, false}, {29, 0, false}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        g.save.set(keys::NumberOfTimesPlayed, c.startsBefore);
        g.save.set(keys::Get_Rate_Yes, c.ratedBefore);
        g.start(kLevelOne);
        const std::string label = fmt::format("start {}", c.startsBefore + 1);
        EXPECT_EQ(g.save.get(keys::NumberOfTimesPlayed), c.startsBefore + 1) << label;
        EXPECT_EQ(g.active("/MainMenu_Canvas/Get_Rate_To_Game"), c.asks) << label;
        // Both fields keep what was saved before this start, so after the fifth start the save
        // holds 5 and the field 4.
        EXPECT_EQ(g.first<MainMenu>().NumberOfTimesPlayed, c.startsBefore) << label;
        EXPECT_EQ(g.first<MainMenu>().Get_Rate_Yes, c.ratedBefore) << label;
    }
}

TEST(MainMenu, TheRatePromptsAnswers) {
    EpisodeOneMenus g;
    // Four earlier starts make this the fifth, which brings up the prompt. The 2 earlier
    // agreements let the test see Yes add one instead of writing a fixed 1.
    g.save.set(keys::NumberOfTimesPlayed, 4);
    g.save.set(keys::Get_Rate_Yes, 2);
    g.start(kLevelOne);
    // The splash lies over the prompt for its 3 s.
    g.until(3.0);
    // Cleared just before the press, so the message can come only from this Yes and its delay.
    log().clear();
    g.press("/MainMenu_Canvas/Get_Rate_To_Game/Yes");
    EXPECT_FALSE(g.active("/MainMenu_Canvas/Get_Rate_To_Game"));
    EXPECT_EQ(g.save.get(keys::Get_Rate_Yes), 3);
    // The store opens 0.1 s later; a desktop has no Cafe Bazaar.
    EXPECT_FALSE(log().contains("bazaar or myket nasb nist!"));
    g.until(g.game.time().scaled + 0.1);
    EXPECT_TRUE(log().contains("bazaar or myket nasb nist!"));

    // A new game is needed because the first prompt has been answered. Nine earlier starts make
    // this the tenth, which asks again.
    EpisodeOneMenus h;
    h.save.set(keys::NumberOfTimesPlayed, 9);
    h.start(kLevelOne);
    h.until(3.0);
    h.press("/MainMenu_Canvas/Get_Rate_To_Game/No");
    EXPECT_FALSE(h.active("/MainMenu_Canvas/Get_Rate_To_Game"));
    // Checks for the key itself, since reading a missing key could not be told from a saved 0. No
    // must not write it.
    EXPECT_FALSE(h.save.has(keys::Get_Rate_Yes));
}

TEST(MainMenu, ShowsTheSplashForThreeSecondsExceptOverLevelsFourAndFive) {
    struct Case {
        std::optional<int> levelSave;
        bool splash;
    };
    // 3 and 6 stand on either side of the exception, so the splash is left out for 4 and 5 and
    // comes back at 6. A missing level shows it too.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {3, true}, {4, false}, {5, false}, {6, true}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.start(kLevelOne);
        const std::string label = fmt::format("LevelSave {}", c.levelSave.value_or(-1));
        EXPECT_EQ(g.active("/MainMenu_Canvas/FirstSplashScreen"), c.splash) << label;
        EXPECT_FALSE(g.active("/MainMenu_Canvas/Loading")) << label;
        EXPECT_FALSE(g.active("/MainMenu_Canvas/Setting_Notifications")) << label;
        // The pair of times pins the end of the splash between 2.98 and 3 s. For levels 4 and 5 it
        // simply has to stay hidden.
        g.until(2.98);
        EXPECT_EQ(g.active("/MainMenu_Canvas/FirstSplashScreen"), c.splash) << label;
        g.until(3.0);
        EXPECT_FALSE(g.active("/MainMenu_Canvas/FirstSplashScreen")) << label;
    }
}

TEST(MainMenu, AppliesTheSavedFrameRateAndMarksTheSavedChoicesOnBothPanels) {
    struct Case {
        std::optional<int> fps;
        std::optional<int> quality;
        int rate;            // the target frame rate applied
        const char* fpsMark; // the frame-rate highlight shown, or none
        const char* qualityMark;
    };
    const Case cases[] = {
        {30, 1, 30, "Fps_30_BG", "HighQuality_BG"},
        {60, 0, 60, "Fps_60_BG", "LowQuality_BG"},
        {120, std::nullopt, 120, "Fps_120_BG", "LowQuality_BG"},
        // A missing frame rate gives the platform's own; a rate of 45 is applied but marks nothing.
        {std::nullopt, 2, 0, nullptr, nullptr},
        {45, 1, 45, nullptr, "HighQuality_BG"},
    };
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.fps) g.save.set(keys::TargetFPS, *c.fps);
        if (c.quality) g.save.set(keys::QualityLevel, *c.quality);
        g.start(kLevelOne);
        const std::string label =
            fmt::format("TargetFPS {}, QualityLevel {}", c.fps.value_or(-1), c.quality.value_or(-1));
        EXPECT_EQ(g.game.targetFrameRate(), c.rate) << label;
        auto& menu = g.first<MainMenu>();
        // The fields and the applied values use different defaults. With no TargetFPS saved the
        // field reads 60 while the applied rate is 0, and with no QualityLevel saved the field
        // reads 1 while the low mark is shown.
        EXPECT_EQ(menu.TargetFPS, c.fps.value_or(60)) << label;
        EXPECT_EQ(menu.QualityLevel, c.quality.value_or(1)) << label;
        for (const char* mark : {"Fps_30_BG", "Fps_60_BG", "Fps_120_BG"}) {
            // The null test comes first because a row without a mark has no text to compare. The
            // string_view makes this a comparison of the text and not of the two pointers.
            const bool expected = c.fpsMark && std::string_view(mark) == c.fpsMark;
            // The suffixes are not the same for both kinds of mark: frame-rate marks have none on
            // the first panel and _2 on the second, while quality marks have _1 and _2.
            EXPECT_EQ(g.obj(fmt::format("/MainMenu_Canvas/Settings_1/{}", mark)).activeSelf(), expected)
                << label << " " << mark;
            EXPECT_EQ(g.obj(fmt::format("/MainMenu_Canvas/Settings_2/{}_2", mark)).activeSelf(), expected)
                << label << " " << mark << "_2";
        }
        for (const char* mark : {"LowQuality_BG", "HighQuality_BG"}) {
            const bool expected = c.qualityMark && std::string_view(mark) == c.qualityMark;
            EXPECT_EQ(g.obj(fmt::format("/MainMenu_Canvas/Settings_1/{}_1", mark)).activeSelf(), expected)
                << label << " " << mark << "_1";
            EXPECT_EQ(g.obj(fmt::format("/MainMenu_Canvas/Settings_2/{}_2", mark)).activeSelf(), expected)
                << label << " " << mark << "_2";
        }
        // The menu leaves the engine's quality level alone.
        EXPECT_EQ(g.game.qualityLevel(), 1) << label;
    }
}

TEST(MainMenu, SettingsButtonsApplySaveMarkBothPanelsAndNoticeInTheFlagsLanguage) {
    struct Case {
        std::optional<int> flag;
        bool english;
    };
    // Only 1 is English here; every other value, 2 included, gives the Farsi notice.
    const Case cases[] = {{1, true}, {0, false}, {std::nullopt, false}, {2, false}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.flag) g.save.set(keys::EnglishLanguage, *c.flag);
        g.start(kLevelOne);
        g.until(3.0);
        const std::string label = fmt::format("flag {}", c.flag.value_or(-1));
        // Low is pressed on the second panel and High on the first, and each time the marks of
        // both are checked. A button that updated just its own panel would fail.
        g.press("/MainMenu_Canvas/Settings_2/Low");
        EXPECT_TRUE(g.active("/MainMenu_Canvas/Setting_Notifications")) << label;
        // The English notices begin with a space, which belongs to the expected text.
        EXPECT_EQ(g.text(kNotice),
                  c.english ? " The graphics of the game have changed" : "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﮏﯿﻓﺍﺮﮔ")
            << label;
        EXPECT_EQ(g.game.qualityLevel(), 0) << label;
        EXPECT_EQ(g.save.get(keys::QualityLevel), 0) << label;
        EXPECT_TRUE(shown(g, "LowQuality_BG_1") && shown(g, "LowQuality_BG_2")) << label;
        EXPECT_FALSE(shown(g, "HighQuality_BG_1") || shown(g, "HighQuality_BG_2")) << label;
        g.press("/MainMenu_Canvas/Settings_1/High");
        EXPECT_EQ(g.game.qualityLevel(), 1) << label;
        EXPECT_EQ(g.save.get(keys::QualityLevel), 1) << label;
        EXPECT_FALSE(shown(g, "LowQuality_BG_1") || shown(g, "LowQuality_BG_2")) << label;
        EXPECT_TRUE(shown(g, "HighQuality_BG_1") && shown(g, "HighQuality_BG_2")) << label;

        // 120 and 30 are pressed on the first panel and 60 on the second, so both sets of buttons
        // are used. Each press changes the rate, so the mark has to move each time.
        for (int fps : {120, 30, 60}) {
            g.press(fmt::format("/MainMenu_Canvas/Settings_{}/Fps{}", fps == 60 ? 2 : 1, fps));
            EXPECT_EQ(g.text(kNotice),
                      c.english ? " The framerate of the game has changed" : "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﺖﯾﺭ ﻢﯾﺮﻓ")
                << label;
            EXPECT_EQ(g.save.get(keys::TargetFPS), fps) << label;
            EXPECT_EQ(g.game.targetFrameRate(), fps) << label;
            for (int mark : {30, 60, 120}) {
                EXPECT_EQ(shown(g, fmt::format("Fps_{}_BG", mark)), mark == fps) << label << " " << mark;
                EXPECT_EQ(shown(g, fmt::format("Fps_{}_BG_2", mark)), mark == fps) << label << " " << mark;
            }
        }
    }
}

TEST(MainMenu, WritesTheVolumeWhenMissingAndEachSliderSetsItWithoutMovingTheOther) {
    struct Case {
        std::optional<float> saved;
        float slider;
        float listener; // a slider that does not move leaves the listener as it was
    };
    // A missing volume is written as 1, while a saved 0 stays 0 and is not taken for a missing
    // one. With 0.4 the sliders move as they are set, and the listener follows to 0.4.
    const Case cases[] = {{std::nullopt, 1.0f, 1.0f}, {0.4f, 0.4f, 0.4f}, {0.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.saved) g.save.set(keys::musicVolume, *c.saved);
        g.start(kLevelOne);
        const std::string label = fmt::format("musicVolume {}", c.saved.value_or(-1));
        EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), c.slider) << label;
        EXPECT_FLOAT_EQ(g.first<MainMenu>().VolumeSlider->value(), c.slider) << label;
        EXPECT_FLOAT_EQ(g.first<MainMenu>().VolumeSlider_2->value(), c.slider) << label;
        EXPECT_FLOAT_EQ(g.game.listenerVolume(), c.listener) << label;
    }

    // A fresh game, in which both sliders start at 1. Moving the first to 0.25 leaves the second
    // at 1, and moving the second to 0.75 leaves the first at 0.25. The listener and the save take
    // the value of whichever slider moved last.
    EpisodeOneMenus g;
    g.start(kLevelOne);
    auto& menu = g.first<MainMenu>();
    menu.VolumeSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.25f);
    EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), 0.25f);
    EXPECT_FLOAT_EQ(menu.VolumeSlider_2->value(), 1.0f);
    menu.VolumeSlider_2->setValue(0.75f);
    EXPECT_FLOAT_EQ(g.game.listenerVolume(), 0.75f);
    EXPECT_FLOAT_EQ(g.save.get(keys::musicVolume), 0.75f);
    EXPECT_FLOAT_EQ(menu.VolumeSlider->value(), 0.25f);
}

TEST(MainMenu, ContinueIsHiddenWithoutAPassedLevelAndOpensTheSceneThatFollowsAfterTwoSeconds) {
    struct Case {
        std::optional<int> levelPassed;
        bool offered;
        int scene;
        int field;
    };
    // The scene opened is the passed level plus one, so 1 gives scene 2 and 3 gives scene 4. A
    // saved 0 also gives scene 2, not 1. A missing key puts 1 in the field, yet the button stays
    // hidden, so the offer depends on more than the field.
    const Case cases[] = {{std::nullopt, false, 2, 1}, {0, false, 2, 0}, {1, true, 2, 1}, {3, true, 4, 3}};
    for (const Case& c : cases) {
        EpisodeOneMenus g;
        if (c.levelPassed) g.save.set(keys::LevelPassed, *c.levelPassed);
        g.start(kLevelOne);
        const std::string label = fmt::format("LevelPassed {}", c.levelPassed.value_or(-1));
        auto& menu = g.first<MainMenu>();
        EXPECT_EQ(g.active("/MainMenu_Canvas/Countinue"), c.offered) << label;
        EXPECT_EQ(menu.LevelPassed, c.field) << label;
        const double pressed = g.game.time().scaled;
        // Called directly because two of the rows hide the button, and the scene it would open is
        // checked for them as well.
        menu.loading_Countinue();
        EXPECT_TRUE(g.active("/MainMenu_Canvas/Loading")) << label;
        g.until(pressed + 1.98);
        EXPECT_EQ(g.game.currentSceneIndex(), kLevelOne) << label;
        g.until(pressed + 2);
        EXPECT_EQ(g.game.currentSceneIndex(), c.scene) << label;
        // The default of 1 must stay in the field. Were it written to the save, the next start
        // would find a passed level and offer Continue.
        EXPECT_EQ(g.save.has(keys::LevelPassed), c.levelPassed.has_value()) << label;
    }
}

TEST(MainMenu, NewGameFiresTheMenusOwnAnimatorAndTheLinksOpenTheirPages) {
    EpisodeOneMenus g;
    g.start(kLevelOne);
    g.until(3.0);
    auto& menu = g.first<MainMenu>();
    FrameAnimator* animator = g.obj("/MainMenu_Canvas").getComponent<FrameAnimator>();
    // Compares addresses, so an animator on another object would fail even if it had the same
    // trigger.
    EXPECT_EQ(menu.NewGameAnimator.get(), animator);
    g.press("/MainMenu_Canvas/NewGame");
    EXPECT_TRUE(animator->triggered("NewGame"));

    menu.Qorin_P1_Url();
    menu.Pelto_Url();
    // Both pages must open once each and in this order, as the whole list is compared. Pressing
    // New Game before must not have opened one.
    EXPECT_EQ(g.platform.opened, (std::vector<std::string>{linkSettings().Part1_Bazaar_Page_Link_Old,
                                                           linkSettings().Pelto_Bazaar_Page_Link}));
}

} // namespace umbra::test
