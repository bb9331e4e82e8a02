/*
 * Plays levels three, four and five of one hero script in a running game. Each test starts a
 * level, calls the methods behind the buttons, fakes contacts with areas, and looks at the scene
 * after a stretch of time. The Level fixture does the start and gives access to the hero and to
 * his ObjectsInScene list, whose indices must match the scene. Delays are often pinned by two
 * waits, one ending just before the effect is due and one just after. Waits within a test
 * therefore add up, and changing one shifts the checks that follow.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Widgets.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/Level4_DarkHand1.h"
#include "game/links/LinkSettings.h"
#include "tests/game/hero/EpisodeOneGame.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace umbra::test {

namespace {

// Index 3 is the scene between levels two and three, so from here on the index is one more than
// the level number. Level three still saves 3.
constexpr int kLevelThree = 4, kLevelFour = 5, kLevelFive = 6; // build indices

// The scene index is a template argument so that each alias can be built without arguments, which
// lets a test make a fresh game for each case of a loop.
template <int Scene> struct Level : EpisodeOneGame<> {
    // Past the title card.
    Level() {
        start(Scene);
        wait(4.1);
    }
    DarvikCharacter2& hero() { return first<DarvikCharacter2>(); }
    Vec3 heroAt() { return obj("/Darvik").transform().position(); }
    // Whether ObjectsInScene[i] of the hero is shown (its own flag).
    bool shown(int i) { return hero().ObjectsInScene[std::size_t(i)]->activeSelf(); }
};
using LevelThree = Level<kLevelThree>;
using LevelFour = Level<kLevelFour>;
using LevelFive = Level<kLevelFive>;

} // namespace

TEST(LevelThree, StartsWithTheCountersAndTheMoveButtons) {
    LevelThree g;
    EXPECT_EQ(g.save.get(keys::LevelSave), 3);
    // Counter i belongs to kind i of the things to gather, and the number after the slash is the
    // exact amount that the gathering test needs.
    const char* want[] = {"0/3", "0/4", "0/6", "0/4", "0/1", "0/3"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.hero().GameTexts[std::size_t(i)]->text, want[i]);
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
    EXPECT_TRUE(g.active("/Canvas/PauseButton"));
}

TEST(LevelThree, EverythingMustBeGatheredExactly) {
    struct Case {
        const char* name;
        std::array<int, 6> gathered;
        bool accepted;
    };
    // Too many is refused like too few: four of the first kind shows 4/3 and fails, just as two of
    // the last kind does. The counters do not stop at their limit.
    const Case cases[] = {{"exact", {3, 4, 6, 4, 1, 3}, true},
                          {"one too many red branches", {4, 4, 6, 4, 1, 3}, false},
                          {"one carrot short", {3, 4, 6, 4, 1, 2}, false}};
    for (const Case& c : cases) {
        LevelThree g;
        DarvikCharacter2& h = g.hero();
        for (int kind = 0; kind < 6; ++kind)
            for (int n = 0; n < c.gathered[std::size_t(kind)]; ++n)
                h.ToolsSelcting_Level3(kind);
        // Kind 6 has no counter among the six, and the first counter must still show what the loop
        // gave it.
        h.ToolsSelcting_Level3(6);
        EXPECT_EQ(h.GameTexts[0]->text, std::to_string(c.gathered[0]) + "/3") << c.name;
        auto& notYet = *h.Audios[2].get();
        // plays() is a running total, so the refusal's sound is judged by its growth: one more
        // when refused, none when accepted.
        const unsigned before = notYet.plays();
        h.EvrythingObtained();
        EXPECT_EQ(g.shown(8), c.accepted) << c.name;
        EXPECT_EQ(g.shown(7), !c.accepted) << c.name;
        EXPECT_EQ(notYet.plays(), before + (c.accepted ? 0 : 1)) << c.name;
        // The refusal's object 24 is up by 0.6 s and gone again by 5.1 s.
        g.wait(0.6);
        EXPECT_EQ(g.shown(24), !c.accepted) << c.name;
        g.wait(4.5);
        EXPECT_FALSE(g.shown(24)) << c.name;
    }
}

// Quick selections share one ObjectNumber: both pending hide steps end the quartz's hold, none the axe's.
TEST(LevelThree, SelectingTheAxeThenTheQuartzWithinThreeSecondsKeepsTheAxeHeld) {
    LevelThree g;
    DarvikCharacter2& h = g.hero();
    // Counted from here, the axe is selected at 0 s and the quartz at 1 s. The axe's step comes at
    // 3 s and finds the quartz's number, so at 3.1 s Quartz is 0 and Axe is still 1. The quartz's
    // own step at 4 s changes nothing more.
    h.ObjectDeleyUnselcteing(1);
    g.wait(1);
    h.ObjectDeleyUnselcteing(6);
    EXPECT_EQ(h.Axe, 1);
    EXPECT_EQ(h.Quartz, 1);
    g.wait(2.1);
    EXPECT_EQ(h.Quartz, 0) << "the axe's hide step ended the quartz's hold";
    EXPECT_EQ(h.Axe, 1);
    g.wait(1);
    EXPECT_EQ(h.Quartz, 0);
    EXPECT_EQ(h.Axe, 1);
    g.wait(5);
    EXPECT_EQ(h.Axe, 1);
    // Nine seconds after its selection the axe still counts as held, so the quartz breaks: object
    // 2 is shown and object 3 is not.
    h.QuartzObtaining();
    EXPECT_TRUE(g.shown(2));
    EXPECT_FALSE(g.shown(3));
}

TEST(LevelThree, TheQuartzNeedsTheAxeHeldAndTheFireNeedsTheQuartzHeldAtTheFire) {
    LevelThree g;
    DarvikCharacter2& h = g.hero();
    h.QuartzObtaining();
    EXPECT_TRUE(g.shown(3)) << "no axe, no break";

    // Away from the fire nothing happens at all, not even the refusal.
    h.ObjectDeleyUnselcteing(6);
    h.EvrythingFire();
    g.wait(1);
    EXPECT_FALSE(g.shown(24));
    EXPECT_FALSE(g.shown(12));

    // The quartz was selected a second ago. Three more seconds take it past its hold, so using the
    // fire from the right place now brings the refusal.
    g.contact("/Areas/Fire_Area");
    g.wait(3);
    h.EvrythingFire();
    g.wait(1);
    EXPECT_TRUE(g.shown(24)) << "the quartz is no longer held: refused";
    EXPECT_FALSE(g.shown(12));

    g.wait(5);
    // Selected and used with no wait between, the quartz is still held. The hero is put at the
    // fire facing left and has no move buttons until the scene there has played; by 16.1 s object
    // 13 is up and they are back.
    h.ObjectDeleyUnselcteing(6);
    h.EvrythingFire();
    EXPECT_TRUE(g.shown(12));
    EXPECT_FALSE(g.shown(13));
    EXPECT_FALSE(g.active("/Canvas/RightButton"));
    EXPECT_NEAR(g.heroAt().x, 68.1f, 1e-3);
    EXPECT_EQ(g.obj("/Darvik").transform().localScale().x, -1);
    g.wait(16.1);
    EXPECT_TRUE(g.shown(13));
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
}

TEST(LevelThree, TheCompassMovesTheHeroTwoSecondsAfterTheTouch) {
    LevelThree g;
    DarvikCharacter2& h = g.hero();
    // Each touch runs its own copy of the routine, the first moving him at 2 s and the second at 3
    // s. The checks fall at 1.9, 2.1, 3.1 and 5.1 s. The move sets a place; if it added a
    // distance, the second would carry him past 247.
    startRoutineOn(h, h.East1());
    g.wait(1);
    startRoutineOn(h, h.East1());
    g.wait(0.9);
    EXPECT_NEAR(g.heroAt().x, 0, 0.5);
    g.wait(0.2);
    EXPECT_NEAR(g.heroAt().x, 247, 1e-3);
    EXPECT_TRUE(g.shown(0));
    g.wait(1);
    EXPECT_NEAR(g.heroAt().x, 247, 1e-3) << "the second touch lands him on the same place";
    g.wait(2);
    EXPECT_FALSE(g.shown(0));
}

TEST(LevelThree, TheLanguageButtonsConvertAtOnceWithTheBookAndItsFonts) {
    LevelThree g;
    DarvikCharacter2& h = g.hero();
    // The level starts in Farsi, so these checks fix the state that the button must change.
    EXPECT_EQ(h.BookNumbers_Level3[0]->font, "Koodak");
    EXPECT_EQ(g.script<Image>("/Canvas/Book").picture, "level3_book_fa");
    EXPECT_EQ(g.obj("/Canvas/Subtitles/Background").transform().localScale().x, 1);
    // No wait follows, because here the change happens within the call. In level one it comes half
    // a second later, and in level two only with a reload.
    h.EnglishLanguageSet();
    EXPECT_EQ(h.BookNumbers_Level3[5]->font, "Bangers");
    EXPECT_EQ(g.script<Image>("/Canvas/Book").picture, "level3_book_en");
    EXPECT_EQ(g.obj("/Canvas/Subtitles/Background").transform().localScale().x, -1);
    EXPECT_EQ(h.TextsInScene[24]->text, "Are you Sure?");
    // Alignment 3 goes with English lines and 5 with Farsi ones.
    EXPECT_EQ(h.SubtiteleTexts[22]->alignment, 3);
}

namespace {

// Lamp k into outlet i, as the player does: the lamp, then the outlet.
void plug(DarvikCharacter2& h, int lamp, int outlet) {
    // Selecting only marks the lamp; the touch on the outlet does the placing, so the order of the
    // two calls matters.
    h.LampButtonSelect(lamp);
    h.PoweroutlotSelect(outlet);
}

using Plugs = std::vector<std::pair<int, int>>; // (lamp, outlet)

} // namespace

TEST(LevelFour, TheOutletsTakeTheirSolutionAtTheNextTouchAndSharedColoursCount) {
    // The second list trades lamps 0 and 7 between outlets 1 and 10, and lamps 2 and 5 between
    // outlets 4 and 9. Lamps of one colour can replace each other: outlet 1 shows lamp_blue with
    // either lamp 0 or lamp 7. Outlets 0, 2 and 3 stay empty in both.
    const Plugs straight{{0, 1}, {2, 4}, {4, 5}, {1, 6}, {6, 7}, {3, 8}, {5, 9}, {7, 10}};
    const Plugs swapped{{7, 1}, {5, 4}, {4, 5}, {1, 6}, {6, 7}, {3, 8}, {2, 9}, {0, 10}};
    for (const Plugs& plugs : {straight, swapped}) {
        LevelFour g;
        DarvikCharacter2& h = g.hero();
        for (auto [lamp, outlet] : plugs)
            plug(h, lamp, outlet);
        EXPECT_FALSE(g.shown(1)) << "placed, not yet taken effect";
        EXPECT_TRUE(g.active("/Canvas/Power_Board/Outlet_1"));
        EXPECT_EQ(g.script<Image>("/Canvas/Power_Board/Outlet_1").picture, "lamp_blue");
        auto& solved = *h.Audios[5].get();
        // The solution is looked for before the touch is handled as usual. An ordinary touch on a
        // filled outlet would take its lamp out and leave 0, so the last check shows that the
        // solving touch went no further.
        h.PoweroutlotSelect(1);
        EXPECT_TRUE(g.shown(1));
        EXPECT_TRUE(g.shown(3));
        EXPECT_FALSE(g.shown(0));
        EXPECT_FALSE(g.shown(2));
        EXPECT_EQ(h.FuseBoxSolved, 1);
        EXPECT_EQ(solved.plays(), 1u);
        EXPECT_NE(h.PowerOutlotInt[1], 0) << "the solving touch leaves its outlet as it was";
    }
}

TEST(LevelFour, TakingLampZeroOutSelectsItAtOnceOtherLampsNot) {
    LevelFour g;
    DarvikCharacter2& h = g.hero();
    h.PoweroutlotSelect(0);
    EXPECT_EQ(h.PowerOutlotInt[0], 0) << "an empty outlet with no lamp selected";

    plug(h, 3, 2);
    EXPECT_EQ(h.PowerOutlotInt[2], 3);
    EXPECT_EQ(h.LampButtonInt[3], 0) << "a placed lamp is no longer selected";
    EXPECT_FALSE(g.active("/Canvas/Power_Board/Lamp_3"));
    // Touching a filled outlet empties it and puts the lamp back on the board, unmarked, so it has
    // to be selected again before it can be placed.
    h.PoweroutlotSelect(2);
    EXPECT_EQ(h.PowerOutlotInt[2], 0);
    EXPECT_EQ(h.LampButtonInt[3], 0);
    EXPECT_TRUE(g.active("/Canvas/Power_Board/Lamp_3"));
    EXPECT_EQ(g.script<Image>("/Canvas/Power_Board/Outlet_2").picture, "outlet_empty");

    plug(h, 0, 1);
    // Lamp 0 is stored as 10, because 0 in PowerOutlotInt means an empty outlet.
    EXPECT_EQ(h.PowerOutlotInt[1], 10);
    // Although lamp 3 is marked, the touch on the filled outlet does not exchange the lamps: it
    // takes lamp 0 out and marks it. Two lamps are now marked and outlet 9 gets the lower one,
    // stored as 10; lamp 3 would have left a 3.
    h.LampButtonSelect(3);
    h.PoweroutlotSelect(1);
    EXPECT_EQ(h.LampButtonInt[0], 1);
    EXPECT_EQ(h.LampButtonInt[3], 1) << "the other mark stays";
    h.PoweroutlotSelect(9);
    EXPECT_EQ(h.PowerOutlotInt[9], 10) << "lamp 0 wins as the lowest number";
}

TEST(LevelFour, TheYellowFuseCountsOnlyWhileHeld) {
    // The two waits lie on either side of the three-second hold that ObjectDeleyUnselcteing(7)
    // begins. At 2.9 s the fuse is used and Slot0 is hidden; at 3.1 s nothing is used and the slot
    // stays.
    for (double after : {2.9, 3.1}) {
        LevelFour g;
        DarvikCharacter2& h = g.hero();
        h.ObtainedItem();
        h.ObtainedItem();
        h.FuseBox2(2);
        h.FuseBox2(3);
        h.ObjectDeleyUnselcteing(7);
        g.wait(after);
        h.FuseBox2(0);
        const bool held = after < 3;
        EXPECT_EQ(g.shown(4), held) << after;
        EXPECT_EQ(g.active("/Canvas/Inventory/Slot0"), !held) << after;
    }
}

TEST(LevelFour, TheDarkHandHoldsTheHeroThirtySeconds) {
    LevelFour g;
    DarvikCharacter2& h = g.hero();
    auto& hand = g.script<SkeletonAnimation>("/World/Dark_Hand");
    h.FuseBox2(1);
    h.MoveButtonsDisable();
    g.wait(3.1);
    EXPECT_NEAR(g.heroAt().x, 604, 1e-3);
    EXPECT_TRUE(g.shown(6));
    EXPECT_FALSE(g.shown(5));
    EXPECT_EQ(g.script<SkeletonAnimation>("/Darvik").currentClip(), "held");
    // The thirty seconds count from the 3 s mark, when the hand has the hero, not from the call:
    // the buttons are still gone at 32.9 s and back at 33.1 s.
    g.wait(29.8);
    EXPECT_FALSE(g.active("/Canvas/RightButton"));
    g.wait(0.2);
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
    EXPECT_TRUE(h.Audios[6]->isPlaying());

    // The hand's own clip: both calls within 3 s start its second clip twice.
    auto& script = g.script<Level4_DarkHand1>("/World/Dark_Hand");
    // The second call, made 2 s after this one, has the grab clip running by 2.2 s. At 3.1 s that
    // clip would be about 0.9 s along or more, so a clip time below 0.2 means that this call's
    // delayed step started it over.
    script.DarkHand1_AnimationNumber2_Click();
    g.wait(2);
    script.DarkHand2_AnimationNumber2_Click();
    g.wait(0.2);
    EXPECT_EQ(hand.currentClip(), "grab");
    g.wait(0.9);
    EXPECT_LT(hand.clipTime(), 0.2) << "restarted by the first call, 3 s after it";
}

TEST(LevelFour, TheBridgeGivesWayOnlyAtTheWrongGaitAndARetryPutsTheHeroBackBeforeIt) {
    struct Case {
        const char* segment;
        bool running;
        const char* fall; // nullptr: the bridge holds
    };
    // The first segment has to be run over and the fourth walked. Each wrong gait has its own
    // trigger: Fall2 for walking on the first, Fall1 for running on the fourth.
    const Case cases[] = {{"/Areas/Bridge_1", true, nullptr},
                          {"/Areas/Bridge_1", false, "Fall2"},
                          {"/Areas/Bridge_4", false, nullptr},
                          {"/Areas/Bridge_4", true, "Fall1"}};
    for (const Case& c : cases) {
        LevelFour g;
        DarvikCharacter2& h = g.hero();
        const std::uint64_t hero = g.obj("/Darvik").serial();
        // A single press would leave the hero walking, as in level one. The gait has to be set
        // before the contact, since that is when the bridge holds or falls.
        if (c.running) {
            h.RunningEnable();
            h.RunningEnable();
        }
        h.PointerDownRight();
        g.frames(1);
        g.contact(c.segment);
        auto& bridge = g.script<FrameAnimator>("/World/Bridge");
        // Bridge_5 is watched whichever segment is touched: its collider goes off with the fall
        // and has to be on again for the retry.
        auto& segment = g.script<BoxCollider2D>("/Areas/Bridge_5");
        if (!c.fall) {
            EXPECT_TRUE(bridge.triggers().empty()) << c.segment << " running " << c.running;
            EXPECT_TRUE(segment.enabled());
            continue;
        }
        EXPECT_TRUE(bridge.triggered(c.fall)) << c.segment;
        EXPECT_FALSE(segment.enabled());
        // The button was never released here, so the fall itself has to clear MoveRight.
        EXPECT_FALSE(h.MoveRight);
        g.wait(2.1);
        EXPECT_TRUE(g.active("/Canvas/Loading"));
        EXPECT_TRUE(g.active("/Canvas/GameOverText"));
        g.wait(9);
        EXPECT_FALSE(g.active("/Canvas/Loading"));
        EXPECT_TRUE(segment.enabled());
        EXPECT_TRUE(bridge.triggered("Default"));
        EXPECT_NEAR(g.heroAt().x, 729.5442f, 1e-3);
        // A reload would build a new hero with another serial, so the same serial means that he
        // was moved back and the bridge restored in place.
        EXPECT_EQ(g.obj("/Darvik").serial(), hero) << "no reload";
    }
}

TEST(LevelFour, TheStonesOpenAtTheTouchAfterTheyReadTwoOneZeroFourThree) {
    LevelFour g;
    DarvikCharacter2& h = g.hero();
    // Touches are not readings: four of them leave stones 0, 1 and 4 at 2, 1 and 3, while stone 2
    // reads 0 untouched.
    const std::array<int, 5> touches{4, 4, 0, 3, 4};
    for (int stone = 0; stone < 5; ++stone)
        for (int n = 0; n < touches[std::size_t(stone)]; ++n)
            h.StoneButtonSelect(stone);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<int, 5>{h.Stone0, h.Stone1, h.Stone2, h.Stone3, h.Stone4}),
              (std::array<int, 5>{2, 1, 0, 4, 3}));
    EXPECT_EQ(g.script<Image>("/Canvas/Stone_Panel/Stone_3").picture, "stone_4");
    EXPECT_TRUE(g.script<FrameAnimator>("/World/Stone_Wall").triggered("Stone4"));
    EXPECT_FALSE(g.shown(8));
    // The readings are compared when a stone is touched and before it turns. The last touch above
    // completed the order without opening anything, and this one opens the wall with stone 2 still
    // at 0.
    h.StoneButtonSelect(2);
    EXPECT_TRUE(g.shown(8));
    EXPECT_EQ(h.Stone2, 0) << "the touch that opens the wall turns no stone";
}

TEST(LevelFour, TheStagesOfLevelThreeDoNothingHere) {
    LevelFour g;
    DarvikCharacter2& h = g.hero();
    for (const char* tag : {"CutScene1_1", "CutScene1_3"}) {
        // One area carries both tags in turn, and leaving it after each contact makes the next
        // contact a new entry.
        g.obj("/Areas/DC_2").setTag(tag);
        g.contact("/Areas/DC_2");
        g.contact("/Areas/DC_2", false);
    }
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
    EXPECT_TRUE(g.active("/Canvas/PauseButton"));
    EXPECT_TRUE(h.Audios[0]->isPlaying());
    EXPECT_FALSE(g.shown(10));
}

TEST(LevelFive, TheBoatSlidersPushFromPointEightEachOnce) {
    LevelFive g;
    DarvikCharacter2& h = g.hero();
    EXPECT_TRUE(g.active("/Canvas/RightButton"));
    EXPECT_FALSE(g.active("/Canvas/LeftButton"));
    EXPECT_FALSE(g.active("/Canvas/PauseButton"));
    // Two presses would make the hero run in level one; here they do not even count.
    h.RunningEnable();
    h.RunningEnable();
    EXPECT_EQ(h.RunningNumber, 0) << "level five is walked";

    auto& boat = g.script<FrameAnimator>("/World/Boat");
    auto& rowing = *h.Audios[1].get();
    // The second push works even if the first never came.
    h.SliderTouch2->setValue(0.79f);
    EXPECT_FALSE(boat.triggered("Move2"));
    // 0.8 itself is enough. As a float it is about 0.80000001, so it passes against a double 0.8
    // as well, while 0.79f stays below both.
    h.SliderTouch2->setValue(0.8f);
    EXPECT_TRUE(boat.triggered("Move2"));
    EXPECT_EQ(rowing.plays(), 1u);
    EXPECT_FALSE(g.shown(3));
    g.wait(10.1);
    EXPECT_TRUE(g.shown(2));
    // This ends 113.1 s after the push, by which time the ending clip has to be on.
    g.wait(103);
    EXPECT_EQ(g.script<SkeletonAnimation>("/Darvik").currentClip(), "ending");

    // The first slider has times of its own: object 1 is up by 10.1 s, and object 3 comes at 45 s,
    // still hidden at 44.9 s and shown at 45.1 s.
    h.SliderTouch->setValue(0.9f);
    EXPECT_TRUE(boat.triggered("Move1"));
    EXPECT_FALSE(g.shown(4));
    g.wait(10.1);
    EXPECT_TRUE(g.shown(1));
    g.wait(34.8);
    EXPECT_FALSE(g.shown(3));
    g.wait(0.2);
    EXPECT_TRUE(g.shown(3));
}

TEST(LevelFive, EnglishKeepsTheSubtitleBackgroundFarsiSetsItsScale) {
    LevelFive g;
    DarvikCharacter2& h = g.hero();
    GameObject& bg = g.obj("/Canvas/Subtitles/Background");
    // Starting mirrored makes the Farsi step visible: the scale can read 1 afterwards only if that
    // call writes it.
    bg.transform().setLocalScale({-1, 1, 1});
    h.EnglishLanguageSet_Level5();
    EXPECT_EQ(bg.transform().localScale().x, -1);
    EXPECT_EQ(h.TextsInScene[24]->text, "Are you Shure?");
    h.FarsiLanguageSet_Level5();
    EXPECT_EQ(bg.transform().localScale().x, 1);
    EXPECT_EQ(h.SubtiteleTexts[34]->alignment, 5);
}

TEST(LevelFive, RatingOpensCafeBazaarsPageOfEpisodeOne) {
    EpisodeOneGame<RecordingDevice> g;
    g.start(kLevelFive);
    g.first<DarvikCharacter2>().getRateToGame();
    bool bazaar = false;
    // The rating may be any of the recorded platform calls, so all are searched, and only for the
    // link's prefix; what follows it is not checked.
    for (const auto& call : g.platform.bridge.calls())
        bazaar = bazaar || call.find(linkSettings().Bazaar_Rate_Link_Prefix) != std::string::npos;
    EXPECT_TRUE(bazaar);
}

} // namespace umbra::test
