/*
 * Plays level one, and the scene between levels two and three that shares its hero script, by
 * pressing buttons, moving sliders and faking contacts with areas. LevelOne starts a new game and
 * waits out the opening; tests of the opening itself, or of a scene without one, use the plain
 * game instead. Item fields such as Knife1 and Wood1 hold a state: 2 is in the inventory, 3 is
 * selected, and higher values are used up. Some tests write these fields directly to reach a state
 * without playing up to it.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/HeroTexts.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/links/LinkSettings.h"
#include "tests/game/hero/EpisodeOneGame.h"

#include <gtest/gtest.h>

namespace umbra::test {

namespace {

// The sliders come up one at a time: Pull1 at the touch on the knife, and each later one about
// four seconds after the pull before it.
constexpr const char* kPull1 = "/Canvas/Knife_Sliders/Pull1";
constexpr const char* kPull2 = "/Canvas/Knife_Sliders/Pull2";
constexpr const char* kPull3 = "/Canvas/Knife_Sliders/Pull3";

// Level one after a new game and its opening, with the move buttons in the player's hands.
struct LevelOne : EpisodeOneGame<> {
    LevelOne() {
        start(1);
        // The opening runs for 18 s from this call, so the wait has to be a little longer or the
        // buttons are not there yet.
        hero().NewGame();
        wait(18.1);
    }
    DarvikCharacter& hero() { return first<DarvikCharacter>(); }
    // The game reacts within setValue, so a test can check the result of a pull without running a
    // frame.
    void slide(const char* path, float value) { script<Slider>(path).setValue(value); }
    const std::string& slotPicture(int slot) {
        return script<Image>("/Canvas/Inventory/Slot" + std::to_string(slot)).picture;
    }
};

} // namespace

TEST(LevelOne, ANewGamePlaysTheOpeningAndHandsOverTheButtons) {
    EpisodeOneGame<> g;
    g.start(1);
    EXPECT_EQ(g.save.get(keys::LevelSave), 1);
    EXPECT_FALSE(g.active("/Canvas/RightButton"));
    EXPECT_FALSE(g.active("/Canvas/PauseButton"));
    EXPECT_TRUE(g.active("/Canvas/ViewHelpBook"));
    g.first<DarvikCharacter>().NewGame();
    // The opening's timeline starts at 4 s, checked at 3.9 and 4.1 s. The menu goes at 18 s,
    // checked at 17.9 and 18.1 s.
    g.wait(3.9);
    EXPECT_FALSE(g.active("/Timelines/TimeLine_First"));
    g.wait(0.2);
    EXPECT_TRUE(g.active("/Timelines/TimeLine_First"));
    g.wait(13.8);
    EXPECT_TRUE(g.active("/MainMenu_Canvas"));
    g.wait(0.2);
    EXPECT_FALSE(g.active("/MainMenu_Canvas"));
    for (const char* shown :
         {"/Canvas/LeftButton", "/Canvas/RightButton", "/Canvas/PauseButton", "/Canvas/Move_Help"})
        EXPECT_TRUE(g.active(shown)) << shown;
}

// The scene between levels two and three has no menu in front of it.
TEST(LevelOne, LevelNumberThreePlaysAtOnce) {
    // The plain game is used because LevelOne would call NewGame, and here the buttons and the
    // timeline must appear without it.
    EpisodeOneGame<> g;
    g.start(3);
    EXPECT_EQ(g.save.get(keys::LevelSave), 3);
    for (const char* shown :
         {"/Canvas/LeftButton", "/Canvas/RightButton", "/Canvas/PauseButton", "/Timelines/TimeLine_First"})
        EXPECT_TRUE(g.active(shown)) << shown;
}

TEST(LevelOne, MovementLeftWinsRunningTakesTwoPressesAndTheWalkCycleEndsBeforeTheHeroStands) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    // Both directions are held from here on, so the negative speed and the mirrored scale show
    // that left takes precedence.
    h.PointerDownRight();
    h.PointerDownLeft();
    g.frames(1);
    EXPECT_EQ(h.HorizontalMove, -h.Speed);
    EXPECT_EQ(g.obj("/Darvik").transform().localScale().x, -1);
    EXPECT_TRUE(g.script<AudioSource>("/Darvik/FootSteps").enabled());

    h.RunningEnable();
    g.frames(1);
    EXPECT_EQ(h.HorizontalMove, -h.Speed) << "the first press leaves the hero walking";
    h.RunningEnable();
    g.frames(1);
    EXPECT_EQ(h.HorizontalMove, -h.SpeedRunning);
    EXPECT_TRUE(g.script<AudioSource>("/Darvik/FootStepsRunning").enabled());
    // A third press takes the hero out of running: the count is 1 again, and the clip further down
    // is the walk.
    h.RunningEnable();
    EXPECT_EQ(h.RunningNumber, 1);

    h.PointerUpLeft();
    h.PointerUpRight();
    auto& anim = g.script<SkeletonAnimation>("/Darvik");
    // One frame of walking is enough to start the walk clip. After the release the speed is 0 at
    // once, but the clip plays to its end with idle queued behind it, and within a second idle has
    // taken over.
    h.PointerDownRight();
    g.frames(1);
    h.PointerUpRight();
    g.frames(1);
    EXPECT_EQ(h.HorizontalMove, 0);
    EXPECT_EQ(anim.currentClip(), "walk");
    EXPECT_TRUE(anim.isPlayingOrQueued("idle"));
    g.wait(1);
    EXPECT_EQ(anim.currentClip(), "idle");
    EXPECT_FALSE(g.script<AudioSource>("/Darvik/FootSteps").enabled());
}

TEST(LevelOne, KnifePullsCountOnlyInTheKnifesAreaAtTheirStageAndFromPointEight) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.ClickOnKnife();
    ASSERT_TRUE(g.active(kPull1));

    // Outside the area: ignored, also after the hero walks in without moving the slider again.
    g.slide(kPull1, 1);
    g.contact("/Areas/Knife_Area");
    g.frames(1);
    EXPECT_EQ(h.Timline1_1LoopNumber, 1);
    EXPECT_TRUE(g.active(kPull1));

    // The slider was left at 1, so it is drawn back first; the next moves are then real changes,
    // made inside the area.
    g.slide(kPull1, 0.2f);
    g.slide(kPull1, 0.79f);
    EXPECT_EQ(h.Timline1_1LoopNumber, 1);
    // A later pull's slider does nothing at the first stage.
    g.slide(kPull3, 1);
    g.slide(kPull2, 1);
    EXPECT_EQ(h.Timline1_1LoopNumber, 1);

    // The lowest value that counts. It moves the stage from 1 to 2 and hides the slider, so one
    // pull cannot count twice.
    g.slide(kPull1, 0.8f);
    EXPECT_EQ(h.Timline1_1LoopNumber, 2);
    EXPECT_FALSE(g.active(kPull1));
    EXPECT_EQ(g.obj("/Darvik").transform().position().x, 39.83232f);
}

TEST(LevelOne, AfterTheFinalPullTheKnifeIsInTheInventory17SecondsLater) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.ClickOnKnife();
    g.contact("/Areas/Knife_Area");
    // The hint comes 2 s after the touch if the slider has not been pulled by then, and the pull
    // takes it away.
    g.wait(2.1);
    EXPECT_TRUE(g.active("/Canvas/Pull_Hint"));
    g.slide(kPull1, 1);
    EXPECT_FALSE(g.active("/Canvas/Pull_Hint"));
    g.wait(3.9);
    EXPECT_FALSE(g.active(kPull2));
    g.wait(0.2);
    // An assertion that stops the test, since pulling a slider that is not up would make all later
    // times meaningless.
    ASSERT_TRUE(g.active(kPull2));
    g.slide(kPull2, 1);
    g.wait(4.1);
    ASSERT_TRUE(g.active(kPull3));
    g.slide(kPull3, 1);
    EXPECT_EQ(h.Timline1_1LoopNumber, 4);
    EXPECT_FALSE(g.active("/Canvas/Items/Knife"));

    // From the last pull, the flash and the knife in the rock show at 8.6 s, and the rock is gone
    // and the pause button back by 9.6 s. Slot0 is still hidden at 16.8 s and filled at 17 s.
    g.wait(8.6);
    EXPECT_TRUE(g.active("/Canvas/LitghingImageEffect"));
    EXPECT_TRUE(g.active("/World/Rock_Knife"));
    g.wait(1);
    EXPECT_FALSE(g.active("/World/Rock_Knife"));
    EXPECT_TRUE(g.active("/Canvas/PauseButton"));
    g.wait(7.2);
    EXPECT_FALSE(g.active("/Canvas/Inventory/Slot0"));
    g.wait(0.2);
    EXPECT_TRUE(g.active("/Canvas/Inventory/Slot0"));
    EXPECT_EQ(g.slotPicture(0), "item_knife");
    EXPECT_EQ(h.Knife1, 2);
    EXPECT_EQ(h.ObjectExistingNumber, 1);
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
}

// The touch's delayed show reads ObjectNumber when it runs: a pull within 2 s of the touch shows the
// second pull's slider at once, instead of the hint.
TEST(LevelOne, APullWithinTwoSecondsOfTheTouchBringsTheNextSliderEarly) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.ClickOnKnife();
    g.contact("/Areas/Knife_Area");
    g.slide(kPull1, 1);
    // Past the touch's 2 s step but well short of the 4 s that a pull takes to bring up the next
    // slider, so Pull2 can only have come from the touch.
    g.wait(2.1);
    EXPECT_TRUE(g.active(kPull2));
    EXPECT_FALSE(g.active("/Canvas/Pull_Hint"));
}

TEST(LevelOne, ASelectionLastsThreeSecondsAndEndsWithATouchSound) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.knifeObtained();
    g.wait(0.1);
    ASSERT_EQ(h.Knife1, 2);
    auto& touch = g.script<AudioSource>("/Sounds/TouchSFX");
    // Two more plays are expected by the end, one for the selection and one when it runs out.
    unsigned before = touch.plays();
    h.ObtainedItemsToSelect_0();
    EXPECT_EQ(h.Knife1, 3);
    EXPECT_EQ(g.slotPicture(0), "item_knife_selected");
    // State 3 is selected, and after three seconds it falls back to 2, still in the inventory. The
    // slot's picture follows the state both ways.
    g.wait(2.9);
    EXPECT_EQ(h.Knife1, 3);
    g.wait(0.2);
    EXPECT_EQ(h.Knife1, 2);
    EXPECT_EQ(g.slotPicture(0), "item_knife");
    EXPECT_EQ(touch.plays(), before + 2);
    // A slot holding nothing of its own selects nothing.
    h.ObtainedItemsToSelect_1();
    EXPECT_EQ(h.Knife1, 2);
}

TEST(LevelOne, PickUpsNeedTheHeroAtTheItemAndFillTheNextSlot) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.Wood1Obtained();
    g.wait(0.1);
    EXPECT_EQ(h.Wood1, 0);
    // The wood has to exist now, or its absence at the end would prove nothing.
    ASSERT_NE(g.game.findPath("/Canvas/Items/Wood"), nullptr);

    g.contact("/Areas/Wood_Area");
    // Pretends that one slot is taken, so the wood goes into Slot1. Wood1Number keeps that slot
    // index, and the count rises to 2.
    h.ObjectExistingNumber = 1;
    h.Wood1Obtained();
    EXPECT_EQ(g.script<SkeletonAnimation>("/Darvik").currentClip(), "pick_up");
    g.wait(0.1);
    EXPECT_EQ(h.Wood1, 2);
    EXPECT_EQ(h.Wood1Number, 1);
    EXPECT_EQ(g.slotPicture(1), "item_wood");
    EXPECT_TRUE(g.active("/Canvas/Inventory/Slot1"));
    EXPECT_EQ(h.ObjectExistingNumber, 2);
    EXPECT_EQ(g.game.findPath("/Canvas/Items/Wood"), nullptr) << "the wood is taken from the scene";
}

TEST(LevelOne, BoatWoodButtonUsesTheBoatFirstThenTheWoodThenTheRopeOnceTheWoodIsIn) {
    struct Case {
        const char* name;
        int wood, rope, boat;
        int woodAfter, ropeAfter, boatAfter;
        bool plankShown, boatItemShown;
    };
    // Used up is 4 for the wood and 5 for the rope and the boat. A selected boat is used even when
    // the wood is selected too. A selected rope does nothing while the wood is at 2 or 3, and only
    // a wood state of 4 lets it go to 5.
    const Case cases[] = {
        {"rope before the wood is in", 2, 3, 0, 2, 3, 0, false, false},
        {"nothing selected", 2, 2, 2, 2, 2, 2, false, false},
        {"boat wins over the wood", 3, 0, 3, 3, 0, 5, false, false},
        {"wood", 3, 3, 0, 4, 3, 0, true, false},
        {"rope after the wood", 4, 3, 0, 4, 5, 0, false, true},
    };
    for (const Case& c : cases) {
        LevelOne g;
        DarvikCharacter& h = g.hero();
        h.Wood1 = c.wood;
        h.Rope1 = c.rope;
        h.Boat = c.boat;
        h.Wood1Number = 1;
        h.ObjectExistingNumber = 2;
        // Setting Wood1 to 4 does not put the plank into the scene, so it is shown by hand. The
        // rope step then has to hide it and bring up the boat item.
        if (c.wood == 4) g.obj("/World/Plank").setActive(true);
        h.BoatWoodButton();
        g.wait(0.2);
        EXPECT_EQ(h.Wood1, c.woodAfter) << c.name;
        EXPECT_EQ(h.Rope1, c.ropeAfter) << c.name;
        EXPECT_EQ(h.Boat, c.boatAfter) << c.name;
        EXPECT_EQ(g.active("/World/Plank"), c.plankShown) << c.name;
        EXPECT_EQ(g.active("/Canvas/Items/Boat"), c.boatItemShown) << c.name;
        if (c.boatAfter == 5) {
            EXPECT_FALSE(g.active("/World/Sea")) << c.name;
            EXPECT_TRUE(g.active("/World/Boat_On_Sea")) << c.name;
        }
        // Using the wood or the boat takes the item count from 2 to 0. The rope leaves it at 2,
        // which is why the rope is not part of this condition.
        const bool used = c.woodAfter != c.wood || c.boatAfter != c.boat;
        EXPECT_EQ(h.ObjectExistingNumber, used ? 0 : 2) << c.name;
    }
}

TEST(LevelOne, TheSwampPutsTheHeroBackWithoutAReload) {
    LevelOne g;
    // Only the saved choice is set and no button is pressed: the cause of death reads the language
    // when it is shown.
    g.save.set(keys::EnglishLanguage, 1);
    const std::uint64_t hero = g.obj("/Darvik").serial();
    g.contact("/Areas/Swamp");
    EXPECT_FALSE(g.active("/Canvas/RightButton"));
    EXPECT_EQ(g.script<SkeletonAnimation>("/Darvik").currentClip(), "sink");
    EXPECT_TRUE(g.active("/World/Swamp_Bubbles"));
    EXPECT_EQ(g.script<Text>("/Canvas/GameOverText").text, hero_texts::kDrownedInSwamp.english);
    g.wait(8.1);
    EXPECT_TRUE(g.active("/Canvas/Loading"));
    EXPECT_TRUE(g.active("/Canvas/GameOverText"));
    EXPECT_FALSE(g.active("/Canvas/RightButton"));
    // Now 16.1 s after the contact: the buttons are already back while the cover is still up.
    g.wait(8);
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
    // The cause shows for about 9 s; the cover goes with O8 and the hero comes back just after.
    g.wait(0.95);
    EXPECT_FALSE(g.active("/Canvas/Loading"));
    EXPECT_TRUE(g.active("/Canvas/GameOverText"));
    g.wait(0.1);
    EXPECT_FALSE(g.active("/Canvas/GameOverText"));
    EXPECT_TRUE(g.active("/World/Respawn_Mark"));
    EXPECT_NEAR(g.obj("/Darvik").transform().position().x, -200, 1e-3);
    // Longer than the nine seconds that sea water takes to reload the level, so a late reload
    // would show up as a new serial.
    g.wait(10);
    EXPECT_EQ(g.obj("/Darvik").serial(), hero);
}

TEST(LevelOne, SeaWaterReloadsTheLevelNineSecondsLaterAndTellsTheCauseInTheChosenLanguage) {
    LevelOne g;
    g.save.set(keys::EnglishLanguage, 0);
    // Only the number is kept. After a reload this hero no longer exists, so he is looked up again
    // for each comparison.
    const std::uint64_t hero = g.obj("/Darvik").serial();
    g.contact("/World/Sea");
    g.frames(1);
    EXPECT_TRUE(g.active("/Canvas/Loading"));
    EXPECT_EQ(g.script<Text>("/Canvas/GameOverText").text,
              toDisplayForm(hero_texts::kDrownedInSeaWater.farsi));
    EXPECT_EQ(g.script<Text>("/Canvas/Subtitles/Line0").alignment, 5);
    g.wait(8.9);
    EXPECT_EQ(g.obj("/Darvik").serial(), hero);
    g.wait(0.2);
    // A new serial with the same scene index means that the level was loaded again and not left.
    EXPECT_NE(g.obj("/Darvik").serial(), hero);
    EXPECT_EQ(g.game.currentSceneIndex(), 1);
}

TEST(LevelOne, StagesRunInOrderAndTheSecondCallCountsTwice) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    g.contact("/Areas/CutScene1_3");
    EXPECT_EQ(h.CutSceneAndBoxStepes, 0) << "the first meeting waits for the first flash";
    g.contact("/Areas/CutScene1_1");
    EXPECT_EQ(h.CutSceneAndBoxStepes, 1);
    // The area was already entered too early, so it has to be left before the stage can be tried
    // again.
    g.contact("/Areas/CutScene1_3", false);
    g.contact("/Areas/CutScene1_3");
    EXPECT_EQ(h.CutSceneAndBoxStepes, 2);
    EXPECT_TRUE(g.active("/Timelines/TimeLine_1_3"));
    g.contact("/Areas/CutScene1_4");
    // The second call takes the count from 2 straight to 4, so a stage that waits for it has to
    // expect 4 and not 3.
    EXPECT_EQ(h.CutSceneAndBoxStepes, 4);
    // Farsi, the default: the lines stand at the right edge in their display form.
    const auto& line1 = g.script<Text>("/Canvas/Subtitles/Line1");
    // The label holds the converted text, so the source string has to go through the same
    // conversion before the two are compared.
    EXPECT_EQ(line1.text, toDisplayForm(hero_texts::kSecondCall[1].farsi));
    EXPECT_EQ(line1.alignment, 5);
    g.contact("/Areas/CutScene1_5");
    EXPECT_EQ(h.CutSceneAndBoxStepes, 5);
    // Reached at stage 3, the last flash counts twice.
    h.CutSceneAndBoxStepes = 3;
    g.contact("/Areas/CutScene1_5", false);
    g.contact("/Areas/CutScene1_5");
    EXPECT_EQ(h.CutSceneAndBoxStepes, 5);
}

TEST(LevelOne, TheLanguageButtonsConvertHalfASecondOfGameTimeLater) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    // A reference to the live label, while the line below keeps a copy of its first wording to
    // compare with.
    const auto& resume = g.script<Text>("/Canvas/PausePanel/Resume/Label");
    const std::string farsi = resume.text;
    h.Pause();
    h.EnglishLanguageSet();
    EXPECT_EQ(g.save.get(keys::EnglishLanguage), 1);
    // At a time scale of 0.001, five seconds of waiting are only 0.005 s of game time. The save
    // has already changed, but the texts have not.
    g.wait(5);
    EXPECT_EQ(resume.text, farsi) << "paused, half a second of game time is 500 s";
    h.Resume();
    // Together with those 0.005 s this passes the half second, so the conversion is done.
    g.wait(0.5);
    EXPECT_EQ(resume.text, "Countinue");
    EXPECT_EQ(g.script<Image>("/Canvas/Move_Help").picture, "move_help_en");
}

TEST(LevelOne, HomeFromThePauseRestoresTimeAndLoadsTheLogoScene) {
    LevelOne g;
    DarvikCharacter& h = g.hero();
    h.Pause();
    EXPECT_EQ(g.game.timeScale(), 0.001);
    EXPECT_TRUE(g.active("/Canvas/PausePanel"));
    h.LoadingHome();
    // The scale is back within the call. Left at 0.001, a delay counted in game time would take a
    // thousand times as long.
    EXPECT_EQ(g.game.timeScale(), 1);
    g.wait(2.1);
    EXPECT_EQ(g.game.currentSceneIndex(), 0);
}

TEST(LevelOne, RatingOpensMyketsCommentPageOfEpisodeOne) {
    EpisodeOneGame<RecordingDevice> g;
    g.start(1);
    g.first<DarvikCharacter>().getRateToGame();
    const auto calls = g.platform.bridge.calls();
    ASSERT_FALSE(calls.empty());
    // The recorded calls may include others, so one that contains the link's prefix is enough,
    // wherever it comes in the list.
    bool myket = false;
    for (const auto& call : calls)
        myket = myket || call.find(linkSettings().Myket_Rate_Link_Prefix) != std::string::npos;
    EXPECT_TRUE(myket);
}

} // namespace umbra::test
