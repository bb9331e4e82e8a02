/*
 * Loads small scenes through ChapterGame and checks what the restoration object leaves behind in
 * the saved keys and on the scene's objects. A test puts keys in the store where it needs them,
 * loads a scene built by restorationScene, then reads keys and objects back. The EntrySave tests
 * pin when the story keys are reset and to which values, the StartOrder tests pin which script
 * gets to a key first, and the ChangeGraphics tests pin the camera and object switches. A key that
 * the load should react to must be set before it, because loading is what runs the restoration.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/Game_Target_Text.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "tests/game/chapter_state/ChapterGame.h"

#include <optional>
#include <set>

namespace umbra::test {

namespace {

// Keys that the chapter entry save leaves as they are.
const std::set<std::string_view> kKeptByTheEntrySave{"LevelSave",
                                                     "Chapter_Number_Passed",
                                                     "Chapter3_Selected",
                                                     "LevelPassed",
                                                     "ShowSubtitle",
                                                     "FrameRate",
                                                     "Graphic_Quality",
                                                     "musicVolume",
                                                     "EnglishLanguage",
                                                     "TargetFPS",
                                                     "QualityLevel",
                                                     "CafeBazaar",
                                                     "Myket",
                                                     "NumberOfTimes",
                                                     "NumberOfTimesPlayed",
                                                     "GiveAStar_Yes_Number",
                                                     "Get_Rate_Yes",
                                                     "SquareSymbolFounded",
                                                     "WaterWellHandle",
                                                     "TriangleSymbol"};

// Three integer keys have a seed other than 0. Any other name falls through to 0, so the result
// always holds a value.
std::optional<int> seedOf(std::string_view key) {
    if (key == "Direction1") return 90;
    if (key == "Direction2") return 270;
    if (key == "Guarding_Room_System_On") return 1;
    return 0;
}

// The menu scene with its restoration and a found-objects panel showing the hint.
std::string menuScene() {
    // The menu's rules reach B3 and A11, so four and twelve elements are the shortest arrays with
    // which this scene loads.
    return restorationScene({.scene = 2,
                             .before = 4,
                             .after = 12,
                             .restorationFields = R"(, "FoundObject_Code": "/Panel")",
                             .extraObjects = ", " + std::string(kHintPanel)});
}

} // namespace

TEST(EntrySave, AFreshStoreEnteringTheMenuSeedsEveryStoryKeyAndWritesNothingElse) {
    ChapterGame g;
    g.load(menuScene());
    for (const keys::KeyInfo& k : keys::catalogue) {
        // A kept key has to be missing altogether, because a written 0 would also be a change to
        // the store.
        if (kKeptByTheEntrySave.count(k.name)) {
            EXPECT_FALSE(g.store.hasKey(k.name)) << k.name;
        } else if (k.type == keys::KeyType::String) {
            // Target_Help is seeded with a single space instead of "null". The fallback "absent"
            // makes a key that was never written fail.
            std::string want = k.name == "Target_Help" ? " " : "null";
            EXPECT_EQ(g.store.getString(k.name, "absent"), want) << k.name;
        } else {
            ASSERT_EQ(k.type, keys::KeyType::Int) << k.name;
            // No seed is -1, so a key that was never written cannot pass for one seeded with 0.
            EXPECT_EQ(g.store.getInt(k.name, -1), seedOf(k.name)) << k.name;
        }
    }
    EXPECT_EQ(g.script<SavedState_Of_Levels>("/Restoration").Chapter_Number_Save, 1);
    // The hint's text matches the space just seeded into Target_Help.
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, " ");
}

TEST(EntrySave, AChapterChoiceResetsTheStoryButKeepsProgressSettingsAndCounters) {
    ChapterGame g;
    for (const keys::KeyInfo& k : keys::catalogue) {
        // 7 is no seed (those are 0, 1, 90 and 270), so a reset key and a kept key can be told
        // apart afterwards.
        if (k.type == keys::KeyType::Int) g.store.setInt(k.name, 7);
        if (k.type == keys::KeyType::Float) g.store.setFloat(k.name, 0.5f);
        if (k.type == keys::KeyType::String) g.store.setString(k.name, "Crowbar");
    }
    // These two come after the fill, which would otherwise overwrite them with 7. Level 25 alone
    // would not run the save; the choice of 1 does.
    g.save.set(keys::LevelSave, 25);
    g.save.set(keys::Chapter_Selecet_From_Menu, 1);
    g.load(menuScene());
    for (const keys::KeyInfo& k : keys::catalogue) {
        // LevelSave is kept too, but it holds 25 here and not the fill value, so it needs its own
        // branch.
        if (k.name == "LevelSave") {
            EXPECT_EQ(g.save.get(keys::LevelSave), 25);
        } else if (kKeptByTheEntrySave.count(k.name)) {
            if (k.type == keys::KeyType::Int) {
                EXPECT_EQ(g.store.getInt(k.name), 7) << k.name;
            } else {
                EXPECT_EQ(g.store.getFloat(k.name), 0.5f) << k.name;
            }
        } else if (k.type == keys::KeyType::Int) {
            EXPECT_EQ(g.store.getInt(k.name), seedOf(k.name)) << k.name;
        }
    }
    // The load uses up the choice. Left at 1, it would reset the story again at the next load,
    // whatever LevelSave holds.
    EXPECT_EQ(g.save.get(keys::Chapter_Selecet_From_Menu), 0);
    EXPECT_EQ(g.save.get(keys::ButtonStatus2), "null");
    EXPECT_EQ(g.save.get(keys::Target_Help), " ");
    // The field ends at the fill value 7, where a fresh store gives 1.
    EXPECT_EQ(g.script<SavedState_Of_Levels>("/Restoration").Chapter_Number_Save, 7);
}

TEST(EntrySave, RunsWhileNoChapterSceneWasReachedOrWhenAChapterWasChosen) {
    struct Case {
        // An empty value leaves LevelSave out of the store, which is a different case from storing
        // a number.
        std::optional<int> levelSave;
        int chosen;
        bool runs;
    };
    // Up to level 2 the save runs without a choice. From 3 on it needs a choice of exactly 1:
    // level 25 runs with 1, but not with 0 or 2.
    const Case cases[] = {{std::nullopt, 0, true}, {1, 0, true},   {2, 0, true},  {3, 0, false}, {3, 1, true},
                          {25, 1, true},           {25, 0, false}, {25, 2, false}};
    for (const Case& c : cases) {
        ChapterGame g;
        if (c.levelSave) g.save.set(keys::LevelSave, *c.levelSave);
        g.save.set(keys::Chapter_Selecet_From_Menu, c.chosen);
        // HandelFounded is the probe: its seed is 0, so it drops from 1 to 0 if the save ran and
        // stays 1 if it did not.
        g.save.set(keys::HandelFounded, 1);
        g.load(restorationScene({.scene = 38}));
        EXPECT_EQ(g.save.get(keys::HandelFounded), c.runs ? 0 : 1)
            << "LevelSave " << c.levelSave.value_or(-1) << ", chosen " << c.chosen;
    }
}

// The hero (here a stand-in that starts as early) and the loading overlay of the well read
// "ArrivedInWaterWell" from before the first-visit rule writes it, whatever their place in the file.
TEST(StartOrder, TheWellsHeroAndLoadingOverlaySeeTheFirstVisitBeforeTheRuleMarksIt) {
    for (int arrived : {0, 1}) {
        ChapterGame g;
        // Level 5 with no choice keeps the entry save from running, which would reset
        // ArrivedInWaterWell before the hero could see it.
        g.save.set(keys::LevelSave, 5);
        g.save.set(keys::ArrivedInWaterWell, arrived);
        // The objects start inactive, so B0 can only be visible because the first-visit rule
        // showed it. The extra objects begin with a comma because they continue the scene's object
        // list.
        g.load(restorationScene(
            {.scene = 5, .before = 1, .after = 7, .covers = 1, .objectsActive = false, .extraObjects = R"(,
            {"name": "Hero_StandIn", "components": [{"type": "HeroStandIn", "Level_Number": 5}]},
            {"name": "Overlay", "components": [{"type": "FirstLoading_Code", "FirstLoading": "/FL0"}]})"}));
        EXPECT_EQ(g.script<HeroStandIn>("/Hero_StandIn").ArrivedInWaterWellSeen, arrived);
        EXPECT_EQ(g.save.get(keys::ArrivedInWaterWell), 1);
        EXPECT_EQ(g.active("/B0"), arrived == 0);
        // 240 frames are 4 s at 60 frames per second, well past the 3.1 s at which the overlay may
        // hide itself.
        g.frames(4 * 60);
        // The overlay hides itself at 3.1 s only for a player who has been at the well before.
        EXPECT_EQ(g.active("/FL0"), arrived == 0) << "ArrivedInWaterWell " << arrived;
    }
}

// A restart writes "LevelSave" 1 and opens scene 3, whose hero writes 3 when it starts: the entry
// save has already decided by then.
TEST(StartOrder, ARestartResetsTheStoryEvenThoughTheHeroOfScene3WritesItsNumberFirst) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 1);
    g.save.set(keys::HandelOnWaterWell, 1);
    g.save.set(keys::ParkDoor_Opened, 1);
    std::string scene = restorationScene({.scene = 3, .before = 7, .after = 6, .objectsActive = true});
    // The stand-in comes first in the file, as a hero object usually does.
    scene.replace(
        scene.find(R"({"name": "Hero")"), 0,
        R"({"name": "Hero_StandIn", "components": [{"type": "HeroStandIn", "Level_Number": 3}]}, )");
    g.load(scene);
    EXPECT_EQ(g.save.get(keys::LevelSave), 3);
    EXPECT_EQ(g.save.get(keys::HandelOnWaterWell), 0);
    EXPECT_EQ(g.save.get(keys::ParkDoor_Opened), 0);
    // B0 and B2 started active and would be hidden by the rules for a fitted handle and an opened
    // park door, so the rules saw the keys after the reset.
    EXPECT_TRUE(g.active("/B0"));
    EXPECT_TRUE(g.active("/B2"));
}

TEST(StartOrder, AScriptOnABeforeObjectThatARuleHidesNeverStarts) {
    for (int fitted : {0, 1}) {
        ChapterGame g;
        g.save.set(keys::LevelSave, 3);
        g.save.set(keys::HandelOnWaterWell, fitted);
        // This text stays in place unless the script on B0 starts and writes its own.
        g.save.set(keys::Target_Help, "as before");
        g.load(restorationScene(
            {.scene = 3,
             .before = 7,
             .after = 6,
             .b0Components = R"([{"type": "Game_Target_Text", "Target_Text_String": "the well"}])"}));
        g.frames(2);
        EXPECT_EQ(g.save.get(keys::Target_Help), fitted ? "as before" : "the well")
            << "HandelOnWaterWell " << fitted;
        // Being hidden has to prevent the start itself: a script that started and then went
        // inactive would still have overwritten the hint.
        EXPECT_EQ(g.script<Game_Target_Text>("/B0").started(), fitted == 0);
    }
}

TEST(ChangeGraphics, EachLevelSetsTheCameraLayersPostProcessingAndLowGraphicObjects) {
    struct Case {
        int quality;
        std::string layer;
        bool post;
        bool low;
    };
    // Levels 0 and 1 differ only in the low-graphic object, and levels 2 and 3 only in the layer.
    // Post-processing is on from level 2.
    const Case cases[] = {{0, "Default", false, false},
                          {1, "Default", false, true},
                          {2, "For_PostProcessing", true, true},
                          {3, "Water", true, true}};
    for (const Case& c : cases) {
        ChapterGame g;
        g.save.set(keys::LevelSave, 40);
        g.save.set(keys::Graphic_Quality, c.quality);
        g.load(restorationScene(
            {.scene = 38,
             .restorationFields = R"(, "Cameras": ["/Cam0", "/Cam1"], "Low_Graphic_Objects": ["/Low0"])",
             .extraObjects = R"(,
            {"name": "Cam0", "layer": "Water",
             "components": [{"type": "Camera"}, {"type": "PostProcessLayer"}, {"type": "PostProcessVolume"}]},
            {"name": "Cam1", "layer": "Water",
             "components": [{"type": "Camera"}, {"type": "PostProcessLayer"}]},
            {"name": "Low0"})"}));
        std::string label = fmt::format("Graphic_Quality {}", c.quality);
        EXPECT_EQ(g.game.layerName(g.obj("/Cam0").layer()), c.layer) << label;
        EXPECT_EQ(g.game.layerName(g.obj("/Cam1").layer()), c.layer) << label;
        EXPECT_EQ(g.obj("/Cam0").getComponent<PostProcessLayer>()->enabled(), c.post) << label;
        // A camera without a post-processing volume only changes layer.
        EXPECT_TRUE(g.obj("/Cam1").getComponent<PostProcessLayer>()->enabled()) << label;
        EXPECT_EQ(g.active("/Low0"), c.low) << label;
    }
}

TEST(ChangeGraphics, ThePausePanelsChoiceTakesEffectAtOnce) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 40);
    g.save.set(keys::Graphic_Quality, 0);
    g.load(
        restorationScene({.scene = 38,
                          .restorationFields = R"(, "Cameras": ["/Cam0"], "Low_Graphic_Objects": ["/Low0"])",
                          .extraObjects = R"(,
        {"name": "Cam0", "components": [{"type": "PostProcessLayer"}, {"type": "PostProcessVolume"}]},
        {"name": "Low0"})"}));
    // Makes sure that level 0 hid the object at load, so that its return below is the work of the
    // second call.
    ASSERT_FALSE(g.active("/Low0"));
    g.save.set(keys::Graphic_Quality, 2);
    // Storing the new level is followed by a direct call, with no second load: the method reads
    // the key again and updates the objects of the running scene.
    g.script<SavedState_Of_Levels>("/Restoration").Change_Graphics();
    EXPECT_EQ(g.game.layerName(g.obj("/Cam0").layer()), "For_PostProcessing");
    EXPECT_TRUE(g.obj("/Cam0").getComponent<PostProcessLayer>()->enabled());
    EXPECT_TRUE(g.active("/Low0"));
}

} // namespace umbra::test
