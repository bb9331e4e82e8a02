/*
 * Tests how the episode two hero starts, moves, runs, zooms the camera, reports errors and opens
 * links. A test sets save keys before begin and changes the hero's fields through it, because the
 * start reads them. A press picks the clip, the next frame turns the held buttons and the pace
 * into speed, scale and sounds, and the camera eases between 5 and 8 over one second of scaled
 * time. Walking goes at 2 and running at 5, and 60 frames make one second at the normal time
 * scale.
 */
#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/links/LinkSettings.h"
#include "game/links/Rating.h"
#include "tests/game/hero/EpisodeTwoHero_Game.h"

#include <optional>

namespace umbra::test {

TEST(EpisodeTwoHeroStart, ChapterNumberPassedOnlyGrows) {
    struct Case {
        std::optional<int> stored;
        int chapter;
        int after;
    };
    // The result is the larger of the stored and the scene's number: 2 with 3 gives 3, 4 with 2
    // stays 4. A missing key counts as smaller than chapter 1.
    const Case cases[] = {{std::nullopt, 1, 1}, {0, 3, 3}, {2, 3, 3}, {3, 3, 3}, {4, 2, 4}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        if (c.stored) g.save.set(keys::Chapter_Number_Passed, *c.stored);
        g.begin(17, [&](nlohmann::json& hero) { hero["Chapter_Number"] = c.chapter; });
        EXPECT_EQ(g.save.get(keys::Chapter_Number_Passed), c.after)
            << "stored " << c.stored.value_or(-1) << ", chapter " << c.chapter;
    }
}

TEST(EpisodeTwoHeroStart, ALevelSaveOfTwoOrLessEmptiesTheFoundObjectSlotsBeforeTheSceneSavesItsOwnNumber) {
    struct Case {
        std::optional<int> levelSave;
        bool emptied;
    };
    // The limit lies between 2 and 3, and a missing key counts as low.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, true}, {2, true}, {3, false}, {25, false}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        // ButtonStatus1 stays unwritten, so the test also sees whether the start fills a slot that
        // had no key.
        g.save.set(keys::ButtonStatus0, "Lighter");
        g.save.set(keys::ButtonStatus3, "FloppyDisk");
        g.begin(17);
        std::string label = "LevelSave " + std::to_string(c.levelSave.value_or(-1));
        EXPECT_EQ(g.save.get(keys::ButtonStatus0), c.emptied ? kEmptySlot : "Lighter") << label;
        EXPECT_EQ(g.save.get(keys::ButtonStatus1), c.emptied ? kEmptySlot : "") << label;
        EXPECT_EQ(g.save.get(keys::ButtonStatus3), c.emptied ? kEmptySlot : "FloppyDisk") << label;
        // This holds in each case, so the start must read LevelSave before it saves its own
        // number: 17 is above 2, and the slots would never be emptied the other way round.
        EXPECT_EQ(g.save.get(keys::LevelSave), 17) << label;
    }
}

TEST(EpisodeTwoHeroStart, TakesItsBodyClipsAndCameraSizeAndHidesTheLoadingScreen) {
    EpisodeTwoHeroGame g;
    g.begin(24, [](nlohmann::json& hero) { hero["Level_Number"] = 24; });
    DarvikCharacter_Part2& hero = g.hero();
    EXPECT_EQ(hero.RB.get(), g.obj("/Hero").getComponent<Body2D>());
    EXPECT_EQ(hero.skeletonAnimation.get(), &g.clips());
    EXPECT_EQ(hero.BI, 24);
    EXPECT_FLOAT_EQ(hero.NormalVcamSize, 5);
    EXPECT_FALSE(g.activeSelf("/Canvas/Loading"));
    EXPECT_EQ(g.save.get(keys::LevelSave), 24);
}

TEST(EpisodeTwoHeroStart, SceneRulesForTheWaterWellTheEndOfChapterOneAndRunningScenes) {
    struct Case {
        int level;
        int arrivedInWaterWell;
        int runningEnableNumber;
        const char* clip;
        bool stillHeld;
        int runningNumber;
    };
    // Scene 5 wakes the hero and drops the held button only when he has not arrived in the water
    // well before; scene 6 drops the button but keeps the idle clip. RunningEnableNumber 2 starts
    // him at pace 2, while 0 and 1 start him at pace 1.
    const Case cases[] = {
        {5, 0, 1, "wake", false, 1}, {5, 1, 1, "idle", true, 1},  {6, 0, 1, "idle", false, 1},
        {17, 0, 1, "idle", true, 1}, {17, 0, 2, "idle", true, 2}, {17, 0, 0, "idle", true, 1},
    };
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.save.set(keys::ArrivedInWaterWell, c.arrivedInWaterWell);
        g.begin(c.level, [&](nlohmann::json& hero) {
            hero["Level_Number"] = c.level;
            hero["RunningEnableNumber"] = c.runningEnableNumber;
            // Held from the start through the field instead of a press, which would have chosen a
            // walking clip.
            hero["MoveRight"] = true;
        });
        std::string label = "scene " + std::to_string(c.level);
        EXPECT_EQ(g.clips().currentClip(), c.clip) << label;
        EXPECT_EQ(g.hero().MoveRight, c.stillHeld) << label;
        EXPECT_EQ(g.hero().RunningNumber, c.runningNumber) << label;
    }
}

TEST(EpisodeTwoHeroMovement, BothButtonsHeldGoLeftAndReleasingLeftTurnsRightAtOnceWithTheClipOfTheLastPress) {
    EpisodeTwoHeroGame g;
    g.begin();
    DarvikCharacter_Part2& hero = g.hero();
    hero.PointerDownRight();
    EXPECT_EQ(g.clips().currentClip(), "walk");
    hero.RunningEnable();
    hero.PointerDownLeft();
    EXPECT_EQ(g.clips().currentClip(), "run");
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, -5);
    EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{-1, 1, 1}));

    // Right was never released, so he turns on the next frame without a new press; no press means
    // no new clip, and run stays.
    hero.PointerUpLeft();
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 5);
    EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(g.clips().currentClip(), "run");
}

TEST(EpisodeTwoHeroMovement, APaceChangeActsOnTheNextFrameButTheClipChangesOnlyAtTheNextPress) {
    EpisodeTwoHeroGame g;
    g.begin(17, [](nlohmann::json& hero) {
        hero["Character_X_Scale"] = 1.5;
        hero["Character_Y_Scale"] = 1.5;
    });
    DarvikCharacter_Part2& hero = g.hero();
    hero.PointerDownRight();
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 2);
    EXPECT_TRUE(g.sound("FootStepes").isPlaying());
    EXPECT_FALSE(g.sound("Breath").enabled());

    hero.RunningEnable();
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 2);
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 5);
    EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{1.5, 1.5, 1}));
    EXPECT_EQ(g.clips().currentClip(), "walk");
    // The running sounds join; the walking footsteps keep their state.
    EXPECT_TRUE(g.sound("FootStepesRunning").isPlaying());
    EXPECT_TRUE(g.sound("Breath").isPlaying());
    EXPECT_TRUE(g.sound("FootStepes").isPlaying());

    hero.RunningEnable();
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 2);
    EXPECT_TRUE(g.sound("Breath").isPlaying());
    hero.PointerDownRight();
    EXPECT_EQ(g.clips().currentClip(), "walk");
    hero.RunningEnable();
    hero.PointerDownRight();
    EXPECT_EQ(g.clips().currentClip(), "run");
}

TEST(EpisodeTwoHeroMovement, StandingQueuesTheIdleClipOnceBehindTheClipNowPlayingAndSilencesEverySound) {
    EpisodeTwoHeroGame g;
    g.begin();
    DarvikCharacter_Part2& hero = g.hero();
    hero.RunningEnable();
    hero.PointerDownRight();
    // Ten frames and the one after the release bring the run cycle to about 0.18 s. The 0.45 s
    // below take it past 0.6 s, so the queued idle clip has its turn.
    g.frames(10);
    hero.PointerUpRight();
    g.frames(1);
    EXPECT_FLOAT_EQ(hero.HorizontalMove, 0);
    EXPECT_EQ(g.clips().currentClip(), "run");
    EXPECT_TRUE(g.clips().isPlayingOrQueued("idle"));
    for (const char* name : {"FootStepes", "FootStepesRunning", "Breath"}) {
        EXPECT_FALSE(g.sound(name).enabled()) << name;
        EXPECT_FALSE(g.sound(name).isPlaying()) << name;
    }
    // The run cycle (0.6 s) ends its loop, then the hero turns idle; idle is not queued again behind itself.
    g.seconds(0.45);
    EXPECT_EQ(g.clips().currentClip(), "idle");
    g.seconds(3);
    EXPECT_EQ(g.clips().currentClip(), "idle");

    // A one-shot clip plays to its end before the idle clip.
    hero.SetHeroAnimation(2);
    g.frames(1);
    EXPECT_EQ(g.clips().currentClip(), "look");
    g.seconds(1);
    EXPECT_EQ(g.clips().currentClip(), "idle");
}

TEST(EpisodeTwoHeroMovement, ThePhysicsStepSetsTheHorizontalVelocityAndLeavesTheFallToTheWorld) {
    EpisodeTwoHeroGame g;
    g.begin();
    // High enough to be still falling after half a second and at rest at height 1 after two. If
    // the step also set the vertical velocity, the fall could not build up. At speed 2 he covers 1
    // unit in the first 0.5 s.
    g.obj("/Hero").transform().setPosition({0, 6, 0});
    g.hero().PointerDownRight();
    g.seconds(0.5);
    Body2D& body = *g.obj("/Hero").getComponent<Body2D>();
    EXPECT_FLOAT_EQ(body.velocity().x, 2);
    EXPECT_LT(body.velocity().y, -1);
    EXPECT_NEAR(g.obj("/Hero").transform().position().x, 1, 0.1);
    EXPECT_LT(g.obj("/Hero").transform().position().y, 6);
    g.seconds(1.5);
    EXPECT_NEAR(g.obj("/Hero").transform().position().y, 1, 0.05);
}

TEST(EpisodeTwoHeroRunning, TheRunButtonFollowsTheScenesRunningRule) {
    struct Case {
        int runningEnableNumber;
        std::vector<int> paces; // RunningNumber at start, then after each press
    };
    // 1 lets each press switch between paces 1 and 2, 0 holds pace 1, 2 holds pace 2, and with 3 a
    // press leaves pace 1 as it is.
    const Case cases[] = {{1, {1, 2, 1, 2}}, {0, {1, 1, 1}}, {2, {2, 2, 2}}, {3, {1, 1}}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.begin(17, [&](nlohmann::json& hero) { hero["RunningEnableNumber"] = c.runningEnableNumber; });
        std::vector<int> paces{g.hero().RunningNumber};
        while (paces.size() < c.paces.size()) {
            g.hero().RunningEnable();
            paces.push_back(g.hero().RunningNumber);
        }
        EXPECT_EQ(paces, c.paces) << "RunningEnableNumber " << c.runningEnableNumber;
    }
}

TEST(EpisodeTwoHeroZoom, HalfASecondAfterARunningPressTheCameraIsHalfwayAndFromOneSecondOnAtTheRunningSize) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.hero().RunningEnable();
    g.hero().PointerDownRight();
    // The ease is 3t^2 - 2t^3, which is 0.5 at t = 0.5: 5 + 3 * 0.5 = 6.5. Past t = 1 it is held,
    // so the last 60 frames change nothing.
    g.frames(30);
    EXPECT_NEAR(g.camera().orthographicSize, 6.5, 1e-4);
    g.frames(30);
    EXPECT_NEAR(g.camera().orthographicSize, 8, 1e-4);
    g.frames(60);
    EXPECT_FLOAT_EQ(g.camera().orthographicSize, 8);
}

TEST(EpisodeTwoHeroZoom, WalkingLeavesTheCameraAloneAndAStopInPaceOneEasesBackFromTheRunningSize) {
    EpisodeTwoHeroGame g;
    g.begin();
    // A standing hero at pace 1 eases from 8 to 5 when the scene starts; this second lets that end
    // before the test sets its own size.
    g.frames(60);
    ASSERT_FLOAT_EQ(g.camera().orthographicSize, 5);
    // No ease between 5 and 8 gives 70, so a write to the camera while walking would show, and so
    // would an ease that started from the current size.
    g.camera().orthographicSize = 70;
    g.hero().PointerDownRight();
    g.frames(20);
    EXPECT_FLOAT_EQ(g.camera().orthographicSize, 70);
    // The ease starts from the running size even though the hero only walked.
    g.hero().PointerUpRight();
    g.frames(1);
    EXPECT_NEAR(g.camera().orthographicSize, 8, 0.01);
    g.frames(29);
    EXPECT_NEAR(g.camera().orthographicSize, 6.5, 1e-4);
    g.frames(30);
    EXPECT_NEAR(g.camera().orthographicSize, 5, 1e-4);
}

TEST(EpisodeTwoHeroZoom, StandingEasesBackOnlyInPaceOneOrThree) {
    // The scene starts with t at 0, so a standing hero that zooms back starts from the running size.
    for (int pace : {0, 1, 2, 3}) {
        EpisodeTwoHeroGame g;
        g.begin(17, [&](nlohmann::json& hero) {
            // Rule 0 leaves the pace as the field sets it; rule 2, for instance, would put each
            // case at pace 2.
            hero["RunningNumber"] = pace;
            hero["RunningEnableNumber"] = 0;
        });
        bool easesBack = pace == 1 || pace == 3;
        EXPECT_NEAR(g.camera().orthographicSize, easesBack ? 8 : 5, 0.01) << "pace " << pace;
        g.frames(60);
        EXPECT_FLOAT_EQ(g.camera().orthographicSize, 5) << "pace " << pace;
    }
}

TEST(EpisodeTwoHeroZoom, EveryReleaseRestartsTheEase) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.hero().RunningEnable();
    g.hero().PointerDownRight();
    g.frames(60);
    g.hero().PointerUpRight();
    // At pace 2 standing does not ease, so the camera waits at 8. The release put t back to 0;
    // otherwise t would already be at its end, and the switch to pace 1 would jump straight to 5
    // instead of reaching 6.5 after 30 frames.
    g.frames(10);
    EXPECT_FLOAT_EQ(g.camera().orthographicSize, 8);
    g.hero().RunningEnable();
    g.frames(30);
    EXPECT_NEAR(g.camera().orthographicSize, 6.5, 1e-4);
}

TEST(EpisodeTwoHeroZoom,
     AScenePlayedRunningStaysZoomedOutBetweenRunsAndJumpsBackToTheNormalSizeAtEachNewRun) {
    EpisodeTwoHeroGame g;
    g.begin(17, [](nlohmann::json& hero) { hero["RunningEnableNumber"] = 2; });
    for (int run = 0; run < 2; ++run) {
        g.hero().PointerDownLeft();
        // The press restarts the ease, which begins at the normal size: after one frame it is
        // about 5.0025, a jump down from 8 in the second run.
        g.frames(1);
        EXPECT_NEAR(g.camera().orthographicSize, 5, 0.01) << "run " << run;
        g.frames(60);
        EXPECT_FLOAT_EQ(g.camera().orthographicSize, 8) << "run " << run;
        g.hero().PointerUpLeft();
        g.frames(90);
        EXPECT_FLOAT_EQ(g.camera().orthographicSize, 8) << "run " << run;
    }
}

TEST(EpisodeTwoHeroZoom, EasesInScaledTime) {
    EpisodeTwoHeroGame g;
    g.begin();
    g.game.setTimeScale(0.1);
    g.hero().RunningEnable();
    g.hero().PointerDownRight();
    // 300 frames at scale 0.1 are 0.5 s of scaled time, the midpoint of the ease.
    g.frames(300);
    EXPECT_NEAR(g.camera().orthographicSize, 6.5, 1e-3);
}

TEST(EpisodeTwoHeroHelpers, SetHeroAnimationMoveButtonsAndNumberedObjects) {
    EpisodeTwoHeroGame g;
    g.begin();
    DarvikCharacter_Part2& hero = g.hero();
    struct Case {
        int number;
        const char* clip;
        bool stillHeld;
    };
    for (const Case& c :
         {Case{1, "wake", false}, Case{2, "look", true}, Case{3, "pick", true}, Case{7, "walk", true}}) {
        // Pressed anew in each round, so that MoveRight is true before the call and a clip that
        // releases it can be told from one that does not.
        hero.PointerDownRight();
        hero.SetHeroAnimation(c.number);
        EXPECT_EQ(g.clips().currentClip(), c.clip) << c.number;
        EXPECT_EQ(g.clips().currentLoops(), c.number == 7) << c.number;
        EXPECT_EQ(hero.MoveRight, c.stillHeld) << c.number;
        hero.PointerUpRight();
    }

    hero.PointerDownLeft();
    hero.MoveButtonsDisable();
    EXPECT_FALSE(g.activeSelf("/Canvas/LeftButton"));
    EXPECT_FALSE(g.activeSelf("/Canvas/RightButton"));
    EXPECT_FALSE(hero.MoveLeft);
    hero.MoveRight = true;
    hero.MoveButtonsEnable();
    EXPECT_TRUE(g.activeSelf("/Canvas/LeftButton"));
    EXPECT_TRUE(g.activeSelf("/Canvas/RightButton"));
    EXPECT_TRUE(hero.MoveRight);

    hero.ObjectNumber = 4;
    hero.ObjectsInTheScenDisable();
    EXPECT_FALSE(g.activeSelf("/Objects/O4"));
    hero.ObjectsInTheScenEnable();
    EXPECT_TRUE(g.activeSelf("/Objects/O4"));

    g.sound("A2").play();
    g.sound("A2").pause();
    hero.Audio_Number = 2;
    hero.Audios_Unpause();
    EXPECT_TRUE(g.sound("A2").isPlaying());
}

TEST(EpisodeTwoHeroHelpers, AnIndexTheSceneDoesNotFillIsAnErrorNamingTheArrayAndTheRestGoesOn) {
    EpisodeTwoHeroGame g;
    g.begin();
    log().clear();
    // Both ends of the range are tried: 12 is past the last of 8 elements, -1 lies before the
    // first. Each ends in a log line, and the frame that follows shows that the game runs on.
    g.hero().ObjectNumber = 12;
    g.hero().ObjectsInTheScenEnable();
    EXPECT_TRUE(
        log().contains("DarvikCharacter_Part2 on /Hero: ObjectsInScene has 8 elements, no element 12"));
    g.hero().Audio_Number = -1;
    g.hero().Audios_Unpause();
    EXPECT_TRUE(log().contains("Audios has 4 elements, no element -1"));
    g.frames(1);
}

TEST(EpisodeTwoHeroHelpers, AHeroWithoutABodyOrClipsDoesNotLoad) {
    for (const char* part : {"Body2D", "SkeletonAnimation"}) {
        EpisodeTwoHeroGame g;
        g.game.startScene(17);
        std::string scene = std::string(R"({"objects": [{"name": "Hero", "components": [)") +
                            (std::string(part) == "Body2D" ? R"({"type": "SkeletonAnimation"}, )"
                                                           : R"({"type": "Body2D"}, )") +
                            R"({"type": "DarvikCharacter_Part2"}]}]})";
        try {
            SceneLoader(gameRegistry()).loadText(scene, "hero.json", g.game);
            ADD_FAILURE() << "loaded without " << part;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("needs a ") + part), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("hero.json:1: object \"/Hero\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(EpisodeTwoHeroLinks, OpenTheStudiosPagesAndRateInTheStoreOfTheBuild) {
    struct Case {
        int myket;
        int cafeBazaar;
        std::vector<std::string> developerPage;
    };
    const LinkSettings& settings = linkSettings();
    // At most one store key is set in each row, and the page opened is that store's; with neither
    // set no page opens.
    const Case cases[] = {{1, 0, {settings.Myket_Developer_Page_Link}},
                          {0, 1, {settings.Bazaar_Developer_Page_Link}},
                          {0, 0, {}}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.save.set(keys::Myket, c.myket);
        g.save.set(keys::CafeBazaar, c.cafeBazaar);
        g.begin();
        g.hero().OtherGames();
        EXPECT_EQ(g.platform.opened, c.developerPage)
            << "Myket " << c.myket << ", CafeBazaar " << c.cafeBazaar;
        // Not on a device: the rating ends in its log line, and only when the build has a store.
        log().clear();
        g.hero().getRateToGame();
        EXPECT_EQ(log().contains(links::kNoStoreAppLine), c.myket + c.cafeBazaar > 0);
    }
    // A new game, so that the list of opened links starts empty and must hold these two in the
    // order of the calls.
    EpisodeTwoHeroGame g;
    g.begin();
    g.hero().Aparat_Url();
    g.hero().Youtube_Url();
    EXPECT_EQ(g.platform.opened,
              (std::vector<std::string>{settings.Aparat_Channel_Link, settings.YouTube_Channel_Link}));
}

} // namespace umbra::test
