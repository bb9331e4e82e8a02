/*
 * Tests what the episode two hero does at doors, in an escape and in a strike. The door test
 * compares the store before and after the call and then waits for the scene change. The escape
 * tests touch the hero with an area tagged Escape, move a slider or let time run out, and read the
 * outcome from the time scale, sounds, counters and positions. A frame lasts a sixtieth of a
 * second of real time, while delays count scaled time, so at a time scale of 0.1 a delay takes ten
 * times as many frames.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/core/Log.h"
#include "tests/game/hero/EpisodeTwoHero_Game.h"

#include <map>

namespace umbra::test {

namespace {

using Writes = std::map<std::string, int>;

// The integer keys written or changed since `before`.
Writes writtenSince(const Store& store, const std::vector<std::pair<std::string, Store::Value>>& before) {
    // A map makes each old value easy to find by key. Keys that vanished are not reported, and a
    // changed value of another type than int32 makes std::get throw.
    std::map<std::string, Store::Value> old(before.begin(), before.end());
    Writes out;
    for (const auto& [key, value] : store.entries())
        if (auto it = old.find(key); it == old.end() || it->second != value)
            out[key] = std::get<std::int32_t>(value);
    return out;
}

Slider& slider(EpisodeTwoHeroGame& g, int i) {
    return *g.obj("/Canvas/Slider" + std::to_string(i)).getComponent<Slider>();
}

} // namespace

TEST(EpisodeTwoHeroExits, DoorsWriteTheArrivalFlagsOfTheirRouteAndChangeScene2point4SecondsLater) {
    struct Case {
        int target;
        int current;
        Writes writes;
    };
    // The flags depend on the scene left as well as on the one entered: 4 reached from 3 or 12
    // sets AfterPark, while 5 reached from 3 sets AfterWaterWell. An empty map means that the door
    // must write nothing.
    const Case cases[] = {
        {4, 3, {{"AfterPark", 1}, {"AfterWaterWell", 0}}},
        {4, 12, {{"AfterPark", 1}, {"AfterWaterWell", 0}}},
        {5, 3, {{"AfterPark", 0}, {"AfterWaterWell", 1}}},
        {17, 24, {{"ServerRoom_To_Room1", 1}, {"InformationRoom_To_Room1", 0}}},
        {17, 18, {{"ServerRoom_To_Room1", 0}, {"InformationRoom_To_Room1", 1}}},
        {17, 20, {}},
        {18, 17, {{"Room_1_To_InformationRoom", 1}, {"InformationStaircase_To_InformationRoom", 0}}},
        {18, 20, {{"InformationStaircase_To_InformationRoom", 1}, {"Room_1_To_InformationRoom", 0}}},
        {19, 22, {{"ExitFromRestRoom", 1}, {"ExitFromInformationStaircase", 0}}},
        {19, 20, {{"ExitFromRestRoom", 0}, {"ExitFromInformationStaircase", 1}}},
        {20,
         18,
         {{"InformationRoom_To_InformationStaircase", 1},
          {"ExitFromRestRoom", 0},
          {"GuardingStaircase_To_InformationStaircase", 0}}},
        {20,
         21,
         {{"InformationRoom_To_InformationStaircase", 0},
          {"ExitFromRestRoom", 0},
          {"GuardingStaircase_To_InformationStaircase", 1}}},
        {21,
         23,
         {{"ExitFromGurdingRoom", 1},
          {"GuardingStaircase_To_GuardingRoom", 0},
          {"CameraRoom_To_GuardingRoom", 0}}},
        {21, 20, {{"ExitFromGurdingRoom", 0}, {"InformationStaircase_To_GuardingStaircase", 1}}},
        {23,
         21,
         {{"GuardingStaircase_To_GuardingRoom", 1},
          {"ExitFromGurdingRoom", 0},
          {"InformationStaircase_To_GuardingStaircase", 0}}},
        {23,
         25,
         {{"GuardingStaircase_To_GuardingRoom", 0},
          {"CameraRoom_To_GuardingRoom", 1},
          {"CameraRoom_After_ControllRoom_Position", 0}}},
        {26, 25, {{"CameraRoom_After_ControllRoom_Position", 1}}},
        {25, 26, {}},
        {22, 19, {}},
        {3, 4, {}},
    };
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        // Every flag at the value the door does not write, so that each write shows.
        for (const auto& [key, value] : c.writes)
            g.store.setInt(key, 1 - value);
        g.begin(c.current);
        // Taken after begin, because the start of the scene writes keys of its own, such as
        // LevelSave, which would otherwise count as the door's.
        auto before = g.store.entries();
        g.hero().Loading_Delay(c.target);
        std::string label = std::to_string(c.current) + " to " + std::to_string(c.target);
        EXPECT_EQ(writtenSince(g.store, before), c.writes) << label;
        EXPECT_EQ(g.hero().Target_Level, c.target) << label;
        EXPECT_FALSE(g.activeSelf("/Canvas/Loading")) << label;
        // At 60 frames a second this stops at frame 143, about 2.383 s; the single frame after it
        // reaches 2.4 s, when the change is due.
        g.seconds(2.38);
        EXPECT_EQ(g.game.currentSceneIndex(), c.current) << label;
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.target) << label;
    }
}

TEST(EpisodeTwoHeroEscape, TheEscapeAreaStartsASlowMotionWithItsOwnSounds) {
    EpisodeTwoHeroGame g;
    g.begin();
    for (const char* name : {"A0", "A3"})
        g.sound(name).play();
    g.enter("Escape");
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.1);
    EXPECT_TRUE(g.sound("A0").paused());
    EXPECT_TRUE(g.sound("A3").paused());
    EXPECT_TRUE(g.sound("A1").isPlaying());
    EXPECT_FALSE(g.sound("A2").isPlaying());
}

TEST(EpisodeTwoHeroEscape, ASliderPushedToHalfItsTravelBreaksFreeAndJustBelowDoesNothing) {
    EpisodeTwoHeroGame g;
    g.begin();
    for (const char* name : {"A0", "A3"})
        g.sound(name).play();
    g.enter("Escape");
    // Half the travel is the threshold and belongs to success: 0.4999 changes nothing, 0.5 frees
    // him. Failure stays 1 until then, and Slider_Passed goes up by one.
    slider(g, 0).setValue(0.4999f);
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.1);
    EXPECT_TRUE(g.activeSelf("/Canvas/Slider0"));
    EXPECT_EQ(g.hero().Failure, 1);
    EXPECT_EQ(g.hero().Slider_Passed, 0);

    slider(g, 0).setValue(0.5f);
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 1);
    EXPECT_FALSE(g.activeSelf("/Canvas/Slider0"));
    EXPECT_EQ(g.hero().Failure, 0);
    EXPECT_EQ(g.hero().Slider_Passed, 1);
    EXPECT_TRUE(g.sound("A0").isPlaying());
    EXPECT_TRUE(g.sound("A3").isPlaying());
    EXPECT_FALSE(g.sound("A1").isPlaying());
    EXPECT_TRUE(g.sound("A2").isPlaying());
}

TEST(EpisodeTwoHeroEscape, BreakingFreeAfterTwoSecondsOfRealTimeLetsTheCheckRunAFifthOfASecondLater) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.enter("Escape");
    // At scale 0.1 these 120 frames use up 0.2 s of the check's 0.4 s of scaled time. Breaking
    // free restores scale 1, so the other 0.2 s takes 12 frames: after 11 the check has not run,
    // after the twelfth it has set Failure back to 1.
    g.frames(120);
    slider(g, 0).setValue(1);
    g.frames(11);
    EXPECT_EQ(g.hero().Failure, 0);
    g.frames(1);
    EXPECT_EQ(g.hero().Failure, 1);
    // He broke free: nobody put him back.
    EXPECT_TRUE(g.obj("/Areas/B0").getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(EpisodeTwoHeroEscape, AFailedEscapePutsTheHeroBackAtTheMarkerOfTheEscapeHeFailedAndTheNextFailsAlike) {
    EpisodeTwoHeroGame g;
    g.begin();
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string label = "attempt " + std::to_string(attempt);
        // Set to the opposite of what a failure leaves, before both attempts, so that each change
        // shows again. Slider_Passed stays 0 after a failure, which is why both attempts use
        // Slider0 and end at the same marker.
        g.obj("/Canvas/Slider0").setActive(true);
        g.obj("/Objects/O0").setActive(false);
        g.obj("/Objects/O2").setActive(true);
        g.obj("/Hero").transform().setPosition({4, 1, 0});
        log().clear();
        g.enter("Escape");
        // 240 frames of a sixtieth at scale 0.1 make 0.4 s, so one frame earlier the slow motion
        // must still hold.
        g.frames(239);
        EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.1) << label;
        g.frames(1);
        EXPECT_DOUBLE_EQ(g.game.timeScale(), 1) << label;
        EXPECT_TRUE(log().contains("Slider_Passed : 0")) << label;
        EXPECT_EQ(g.hero().Failure, 1) << label;
        EXPECT_FALSE(g.activeSelf("/Canvas/Slider0")) << label;
        EXPECT_TRUE(g.activeSelf("/Objects/O0")) << label;
        EXPECT_FALSE(g.activeSelf("/Objects/O2")) << label;
        EXPECT_FALSE(g.sound("A1").isPlaying()) << label;
        EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{-1, 1, 1})) << label;
        EXPECT_FALSE(g.obj("/Catcher").getComponent<FrameAnimator>()->enabled()) << label;
        // The area is switched off, its object stays.
        EXPECT_FALSE(g.obj("/Areas/B0").getComponent<BoxCollider2D>()->enabled()) << label;
        EXPECT_TRUE(g.activeSelf("/Areas/B0")) << label;
        EXPECT_EQ(g.obj("/Hero").transform().localPosition(), (Vec3{-3, 1.5, 0})) << label;
    }
}

TEST(EpisodeTwoHeroEscape, AfterBreakingFreeTheNextEscapeUsesTheNextSliderAndMarker) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.enter("Escape");
    g.frames(60);
    slider(g, 0).setValue(0.7f);
    // The first escape has used 0.1 s of its 0.4 s; the remaining 0.3 s at normal speed fits into
    // this wait, so its check is over before the second escape begins.
    g.seconds(0.5);
    ASSERT_EQ(g.hero().Failure, 1);
    log().clear();
    g.enter("Escape");
    g.frames(240);
    EXPECT_TRUE(log().contains("Slider_Passed : 1"));
    EXPECT_FALSE(g.activeSelf("/Canvas/Slider1"));
    EXPECT_EQ(g.obj("/Hero").transform().localPosition(), (Vec3{-6, 1.5, 0}));
}

TEST(EpisodeTwoHeroEscape, TheSlowMotionStretchesEveryPendingDelayAndTheZoomTenfold) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.hero().Loading_Delay(18);
    g.enter("Escape");
    g.hero().RunningEnable();
    g.hero().PointerDownRight();
    // 180 frames at scale 0.1 give t = 0.3. The ease 3t^2 - 2t^3 is then 0.27 - 0.054 = 0.216, so
    // the camera has gone from 5 to 5.648 on its way to 8.
    g.frames(180);
    // 0.3 s of scaled time into the ease.
    EXPECT_NEAR(g.camera().orthographicSize, 5 + 3 * (3 * 0.09 - 2 * 0.027), 1e-3);
    EXPECT_EQ(g.game.currentSceneIndex(), 17);
    // The failed check at 4 s of real time brings normal time back; the door's 2.4 s end 2 s later.
    g.frames(60);
    ASSERT_DOUBLE_EQ(g.game.timeScale(), 1);
    g.seconds(1.98);
    EXPECT_EQ(g.game.currentSceneIndex(), 17);
    g.seconds(0.04);
    EXPECT_EQ(g.game.currentSceneIndex(), 18);
}

TEST(EpisodeTwoHeroStrike, HidesTheButtonsForTheStrikeAndTurnsTheHeroTheOtherWay) {
    struct Case {
        float scale;
        float after;
    };
    // Only the sign of the scale matters: 1.5 becomes -1, not -1.5, and -1 becomes 1. A scale of 0
    // has no side to turn from, stays 0 and logs neither line.
    for (const Case& c : {Case{1.5f, -1}, Case{-1, 1}, Case{0, 0}}) {
        EpisodeTwoHeroGame g;
        g.begin();
        g.obj("/Hero").transform().setLocalScale({c.scale, 1, 1});
        g.hero().PointerDownLeft();
        log().clear();
        g.hero().Strike_1_Button_Pushed();
        for (const char* button : {"LeftButton", "RightButton", "Strike_Button"})
            EXPECT_FALSE(g.activeSelf(std::string("/Canvas/") + button)) << button;
        EXPECT_FALSE(g.hero().MoveLeft);
        EXPECT_EQ(g.clips().currentClip(), "strike");
        EXPECT_FALSE(g.clips().currentLoops());
        // The buttons must still be gone after 1.18 s and back by 1.22 s, and the turn is checked
        // only then.
        g.seconds(1.18);
        EXPECT_FALSE(g.activeSelf("/Canvas/Strike_Button"));
        g.seconds(0.04);
        for (const char* button : {"LeftButton", "RightButton", "Strike_Button"})
            EXPECT_TRUE(g.activeSelf(std::string("/Canvas/") + button)) << button;
        EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{c.after, 1, 1})) << c.scale;
        EXPECT_EQ(log().contains("x>0"), c.scale > 0) << c.scale;
        EXPECT_EQ(log().contains("x<0"), c.scale < 0) << c.scale;
    }
}

// The same clip that SetHeroAnimation(3) plays once is looped here.
TEST(EpisodeTwoHeroStrike, PickingUpLoopsTheThirdClip) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.hero().PickingUpAnimation();
    EXPECT_EQ(g.clips().currentClip(), "pick");
    EXPECT_TRUE(g.clips().currentLoops());
}

} // namespace umbra::test
