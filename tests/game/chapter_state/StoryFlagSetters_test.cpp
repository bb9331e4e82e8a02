/*
 * Checks the story setters of SavedState_Of_Levels: which store keys a call writes, and which
 * hidden after-object it shows and when. A case builds a SetterScene, calls the setter, steps
 * frames and then compares the store or the active flags of the scene's objects. Delayed setters
 * share one target index in the component, so calls that overlap affect each other. The last test
 * drives that index directly to check its upper bound.
 */
#include "engine/ui/Widgets.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "tests/game/chapter_state/ChapterGame.h"

#include <map>

namespace umbra::test {

namespace {

// The same string is expected in the save and in the Text of /Hint, so the hint is stored in the
// form in which it is displayed.
constexpr std::string_view kWellHintStored = "ﺖﺴﯿﻧ ﯽﻌﯿﺒﻃ ﻩﺪﺷ ﮏﺸﺧ ﻩﺎﭼ ﺐﺟﺍﺭ ﯼﺰﯿﭼ ﻪﯾ ﻡﺮﻈﻧ ﻪﺑ";

// A chapter scene reached before (no entry save) with twelve hidden after-objects and a panel.
struct SetterScene : ChapterGame {
    SetterScene() {
        // Has to be saved before the load: 40 lies past scene 38, which makes this a chapter that
        // was reached before.
        save.set(keys::LevelSave, 40);
        load(restorationScene({.scene = 38,
                               .after = 12,
                               .objectsActive = false,
                               .restorationFields = R"(, "FoundObject_Code": "/Panel")",
                               .extraObjects = ", " + std::string(kHintPanel)}));
    }
    // Calls a setter by its registered name, as a scene binding does.
    void call(std::string_view method) {
        // Going through the class info also tests the registration; a direct C++ call would still
        // pass if the name were not registered.
        Component& c = script<SavedState_Of_Levels>("/Restoration");
        c.classInfo()->method(method)->call(c, {});
    }
    // A copy of the whole store, so that comparing two of them finds extra and missing keys as
    // well as wrong values.
    std::map<std::string, Store::Value> keys() const {
        std::map<std::string, Store::Value> out;
        for (auto& [k, v] : store.entries())
            out.emplace(k, v);
        return out;
    }
};

} // namespace

TEST(StoryFlagSetters, EachWritesItsKeysAndNothingElse) {
    struct Case {
        std::string_view method;
        // Empty for a setter that must leave the store as it was.
        std::vector<std::pair<std::string, int>> writes;
    };
    const Case cases[] = {
        {"LighterFounded_Set", {{"LighterFounded", 1}}},
        {"FenceKeyFounded_Set", {{"FenceKeyFounded", 1}}},
        {"CameraRoomDoor_Enable", {{"CameraRoom_CardReader_Enable", 1}}},
        {"GuardingSystem_Password", {{"GuardingSystem_Password_Found", 1}}},
        {"ControllRoomDoor_Enable",
         {{"ControllRoom_CardReader_Enable", 1}, {"GuardingSystem_Password_Entered", 1}}},
        {"ElevatorButton_Pushed", {{"ElevatorButton_Touched", 1}}},
        {"Server_Turning_On", {{"Server_On", 1}}},
        {"Zorev_Video_End_Save", {{"Zorev_Video_End", 1}}},
        {"Yelva_Mask_Save", {{"Yelva_Mask_Found", 1}}},
        {"Pottery_Paper_Save", {{"Pottery_Paper_Found", 1}}},
        {"Phone_Booth_Save", {{"PhoneBooth_End", 0}}},
        {"FlappyDisk_Save", {{"FlappyDisk_Found", 1}}},
        {"CircleSymbol_Founded_Set", {}},
    };
    for (const Case& c : cases) {
        SetterScene g;
        // Phone_Booth_Save writes 0, so the key starts at 1 to make that a change. For the other
        // setters the 1 has to survive.
        g.save.set(keys::PhoneBooth_End, 1);
        auto want = g.keys();
        for (const auto& [key, value] : c.writes)
            want[key] = value;
        g.call(c.method);
        // Four seconds outlast the three-second delay of the after-objects, so a key written late
        // would be caught too.
        g.frames(4 * 60);
        EXPECT_EQ(g.keys(), want) << c.method;
    }
}

TEST(StoryFlagSetters, TheFoundHandleSetsTheWellHintAtOnceAndShowsA6ThreeSecondsLater) {
    SetterScene g;
    g.call("HandelFounded_Set");
    EXPECT_EQ(g.save.get(keys::HandelFounded), 1);
    EXPECT_EQ(g.save.get(keys::Target_Help), kWellHintStored);
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, kWellHintStored);
    // Stops about 0.1 s before the delay ends; the 12 frames that follow add 0.2 s and carry the
    // clock past 3 s.
    g.frames(int(2.9 * 60));
    EXPECT_FALSE(g.active("/A6"));
    g.frames(12);
    EXPECT_TRUE(g.active("/A6"));
    // Pausing stretches the delay like every other.
    SetterScene paused;
    // Ten seconds of frames at this scale advance scaled time by only 0.01 s, far short of the 3 s
    // delay.
    paused.game.setTimeScale(0.001);
    paused.call("HandelFounded_Set");
    paused.frames(10 * 60);
    EXPECT_FALSE(paused.active("/A6"));
}

TEST(StoryFlagSetters, TwoDelayedObjectsWithinThreeSecondsBothShowTheLaterTarget) {
    SetterScene g;
    g.call("HandelFounded_Set");
    // The second call comes at 1 s and replaces the target while the first delay still runs. At
    // 3.1 s the first delay has ended and shows /A7 instead of /A6. /A7 is then hidden by hand, so
    // that its return by 4.1 s proves the second delay ran as well.
    g.frames(60);
    g.call("CircleSymbol_Founded_Set");
    g.frames(2 * 60 + 6);
    EXPECT_TRUE(g.active("/A7"));
    EXPECT_FALSE(g.active("/A6"));
    g.obj("/A7").setActive(false);
    g.frames(60);
    EXPECT_TRUE(g.active("/A7"));
    EXPECT_FALSE(g.active("/A6"));
}

TEST(StoryFlagSetters, OneTimeHintsShowTheirObjectOncePerChapterEntry) {
    struct Case {
        std::string_view method;
        keys::IntKey key;
        std::string object;
    };
    // The key of the mirror hint is not named after its method, hence the separate column.
    const Case cases[] = {{"Elevator_Target_Help_Save", keys::Elevator_Target_Help, "/A6"},
                          {"Elevator_Password_Target_Help_Save", keys::Elevator_Password_Target_Help, "/A7"},
                          {"Mirror_Target_Help_Save", keys::Mirror_Password_Target_Help, "/A11"}};
    for (const Case& c : cases) {
        SetterScene g;
        g.call(c.method);
        EXPECT_EQ(g.save.get(c.key), 1) << c.method;
        EXPECT_TRUE(g.active(c.object)) << c.method;
        // Hidden by hand, because otherwise a second call that showed the object again could not
        // be told from one that did nothing.
        g.obj(c.object).setActive(false);
        g.call(c.method);
        EXPECT_FALSE(g.active(c.object)) << c.method;
    }
}

TEST(StoryFlagSetters, ADelayedObjectBeyondTheSceneArrayIsSkippedWithAnError) {
    SetterScene g;
    auto& restoration = g.script<SavedState_Of_Levels>("/Restoration");
    // Twelve objects have the indices 0 to 11, so 12 is the first one out of range and 11 the last
    // that works. Calling After_Action_Enable directly skips the delay.
    restoration.After_Action_Target = 12;
    restoration.After_Action_Enable();
    EXPECT_TRUE(log().contains("AfterAction has 12 elements, no element 12"));
    restoration.After_Action_Target = 11;
    restoration.After_Action_Enable();
    EXPECT_TRUE(g.active("/A11"));
}

} // namespace umbra::test
