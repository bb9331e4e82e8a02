/*
 * Tests the found-objects panel: picking an object up into one of four saved slots, drawing the
 * slots, and using a slot's object at a place. A pick-up can write a slot, a flag and a picture. A
 * use looks at the object in the pressed slot and at the selector of the place, then changes the
 * save, the scene's objects and the sounds. The tables compare the whole save with the expected
 * one, so an unplanned write fails as well. The last two tests cover a hint that hides itself and
 * an object that removes itself after a delay.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/FoundObjects.h"
#include "tests/game/chapter_state/ChapterGame.h"

#include <array>
#include <functional>
#include <map>
#include <sstream>

namespace umbra::test {

namespace {

// A panel with four slot buttons, ten pictures, the wrong-select animations, six objects shown and
// four hidden by a use, and four sounds. Slot buttons start with their own pictures "button0"...
std::string panelScene(std::string_view extraObjects = "") {
    // Elements of an array point at different objects or pictures, so a check can tell which index
    // the panel used; with one shared object a wrong index would go unnoticed.
    std::string objects = R"({"name": "FoundObjectCanvas"}, {"name": "Backpack", "active": false},
        {"name": "Hint", "components": [{"type": "Text"}]})";
    // {0} repeats the index, so the round with i = 2 makes Slot2, Wrong2, Semi2 and Sound2.
    // Doubled braces come out of fmt as single ones.
    for (int i = 0; i < 4; ++i)
        objects +=
            fmt::format(R"(, {{"name": "Slot{0}", "components": [{{"type": "Image", "picture": "button{0}"}},
            {{"type": "Button"}}]}}, {{"name": "Wrong{0}", "components": [{{"type": "FrameAnimator"}}]}},
            {{"name": "Semi{0}"}}, {{"name": "Sound{0}", "components": [{{"type": "AudioSource"}}]}})",
                        i);
    for (int i = 0; i < 6; ++i)
        objects += fmt::format(R"(, {{"name": "Full{}", "active": false}})", i);
    return R"({"objects": [)" + objects + R"(,
        {"name": "Panel", "components": [{"type": "FoundObjects",
            "FoundObjectCanvas": "/FoundObjectCanvas", "OpenBackPackButton": "/Backpack",
            "ObjectsButtons": ["/Slot0", "/Slot1", "/Slot2", "/Slot3"],
            "ObjectsImages": ["handle", "lighter", "key", "triangle", "circle", "square", "crowbar", "card2",
                              "card3", "floppy"],
            "NoObject": "empty",
            "WrongButtonSelect": ["/Wrong0", "/Wrong1", "/Wrong2", "/Wrong3"],
            "FullObjectAfterSelect": ["/Full0", "/Full1", "/Full2", "/Full3", "/Full4", "/Full5"],
            "SemiObjectBeforeSelect": ["/Semi0", "/Semi1", "/Semi2", "/Semi3"],
            "SetObjectsSound": ["/Sound0", "/Sound1", "/Sound2", "/Sound3"],
            "Target_Help_Text": "/Hint"}]})" +
           std::string(extraObjects) + "]}";
}

// Fills the save before the panel is loaded, because the panel reads from it as it starts. The
// text "null" marks an empty slot. With a scene of 0 or more, that scene is started first and the
// panel loaded after it; -1 leaves the step out.
struct PanelGame : ChapterGame {
    explicit PanelGame(std::array<std::string, 4> slots = {"null", "null", "null", "null"}, int scene = -1) {
        save.set(keys::LevelSave, 40);
        for (std::size_t i = 0; i < 4; ++i)
            save.set(keys::ButtonStatusSlots[i], slots[i]);
        if (scene >= 0) game.startScene(scene);
        load(panelScene());
    }
    FoundObjects& panel() { return script<FoundObjects>("/Panel"); }
    std::string picture(int slot) { return obj(fmt::format("/Slot{}", slot)).getComponent<Image>()->picture; }
    std::array<std::string, 4> slots() const {
        std::array<std::string, 4> out;
        for (std::size_t i = 0; i < 4; ++i)
            out[i] = save.get(keys::ButtonStatusSlots[i]);
        return out;
    }
    // Copies the whole save, sorted by key. A test takes a copy before an action, edits the
    // expected writes into it and compares, which catches missing and surplus writes alike. The
    // method does not hide the namespace of the same name: a name before :: is looked up among
    // namespaces and types, not functions.
    std::map<std::string, Store::Value> keys() const {
        std::map<std::string, Store::Value> out;
        for (auto& [k, v] : store.entries())
            out.emplace(k, v);
        return out;
    }
};

using Writes = std::vector<std::pair<std::string, Store::Value>>;

} // namespace

TEST(FoundObjects, APickUpGoesToTheFirstEmptySlotAndTheFloppyDiskToSlotThree) {
    using Slots = std::array<std::string, 4>;
    struct Case {
        std::string name;
        Slots before;
        // The number FoundObjects_Save takes, which is not always the picture's index in
        // ObjectsImages. Codes 0, 1, 2 and 5 draw the element of the same number, 7 shares the key
        // picture at element 2, and 9 and 10 draw elements 8 and 9.
        int code;
        Slots after;
        // A flag is written even when no slot takes the object, so a dropped pick-up still counts
        // as found.
        Writes flags;
        int slotShown; // the slot whose picture was set, or -1
        std::string picture;
    };
    const Slots empty{"null", "null", "null", "null"};
    // Code 10 skips the search for a free slot: it goes to slot 3 even when slots 0 to 2 are
    // empty, and overwrites what is there.
    const Case cases[] = {
        {"lighter beside the handle",
         {"WaterWellHandle", "null", "null", "null"},
         1,
         {"WaterWellHandle", "Lighter", "null", "null"},
         {{"LighterFounded", 1}},
         1,
         "lighter"},
        {"handle: no flag", empty, 0, {"WaterWellHandle", "null", "null", "null"}, {}, 0, "handle"},
        {"fence key into slot 0",
         empty,
         2,
         {"FenceKey", "null", "null", "null"},
         {{"FenceKeyFounded", 1}},
         0,
         "key"},
        {"rest-room key shares the key picture",
         {"Crowbar", "null", "null", "null"},
         7,
         {"Crowbar", "RestRoomKey", "null", "null"},
         {{"RestRoomKeyFounded", 1}},
         1,
         "key"},
        {"square symbol",
         empty,
         5,
         {"SquareSymbol", "null", "null", "null"},
         {{"SquareSymbolFounded", 1}},
         0,
         "square"},
        {"rank-3 card into a freed slot 0",
         {"null", "Lighter", "null", "null"},
         9,
         {"CardRank3", "Lighter", "null", "null"},
         {{"CardRank3Founded", 1}},
         0,
         "card3"},
        {"slots never written count as full",
         {"", "", "", ""},
         6,
         {"", "", "", ""},
         {{"CrowbarFounded", 1}},
         -1,
         ""},
        {"a fifth object is dropped, its flag kept",
         {"Crowbar", "Lighter", "FenceKey", "CardRank2"},
         4,
         {"Crowbar", "Lighter", "FenceKey", "CardRank2"},
         {{"CircleSymbolFounded", 1}},
         -1,
         ""},
        {"the floppy disk replaces whatever slot 3 held",
         {"null", "null", "null", "Crowbar"},
         10,
         {"null", "null", "null", "FloppyDisk"},
         {{"FloppyDiskFounded", 1}},
         3,
         "floppy"},
        {"the floppy disk leaves free slots free",
         empty,
         10,
         {"null", "null", "null", "FloppyDisk"},
         {{"FloppyDiskFounded", 1}},
         3,
         "floppy"},
        {"an unknown code does nothing", empty, 11, empty, {}, -1, ""},
        {"a negative code does nothing", empty, -1, empty, {}, -1, ""},
    };
    for (const Case& c : cases) {
        PanelGame g(c.before);
        // Taken after the panel has loaded, so writes made by the setup are not blamed on the
        // pick-up.
        auto want = g.keys();
        for (std::size_t i = 0; i < 4; ++i)
            want[std::string(keys::ButtonStatusSlots[i].name)] = c.after[i];
        for (const auto& [key, value] : c.flags)
            want[key] = value;
        g.panel().FoundObjects_Save(c.code);
        EXPECT_EQ(g.keys(), want) << c.name;
        // No frame runs before this check, since the next redraw would turn slots holding "null"
        // to "empty". The picture seen here is the one the pick-up set itself; the other slots
        // keep their starting one.
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(g.picture(slot), slot == c.slotShown ? c.picture : fmt::format("button{}", slot))
                << c.name << ", slot " << slot;
    }
}

TEST(FoundObjects, UsingTheHandleFreesSlotZeroForTheNextObject) {
    PanelGame g;
    g.panel().FoundObjects_Save(0);
    g.panel().FoundObjects_Save(1);
    // The handle leaves its slot because the well is selected before the button is pressed. The
    // key then takes slot 0, ahead of slot 2, which is free too.
    g.panel().WaterWellSelect(1);
    g.panel().Button0_Select();
    g.panel().FoundObjects_Save(2);
    EXPECT_EQ(g.slots(), (std::array<std::string, 4>{"FenceKey", "Lighter", "null", "null"}));
}

TEST(FoundObjects, EveryFrameRedrawsTheSlotPicturesItsRowsName) {
    struct Case {
        int slot;
        std::string content;
        std::string picture;
    };
    // What is drawn depends on the slot as well as the object: a circle appears in slot 1 but not
    // in slot 0, a crowbar in slot 1 but not in slot 2. Where a slot has no row for its content
    // the picture is left alone, so the starting "button" picture stays.
    const Case cases[] = {
        {0, "null", "empty"},
        {0, "WaterWellHandle", "handle"},
        {0, "RestRoomKey", "key"},
        {0, "CardRank3", "card3"},
        {0, "CircleSymbol", "button0"},
        {0, "FloppyDisk", "button0"},
        {0, "", "button0"},
        {1, "CircleSymbol", "circle"},
        {1, "SquareSymbol", "square"},
        {1, "Crowbar", "crowbar"},
        {2, "null", "empty"},
        {2, "Crowbar", "button2"},
        {3, "FloppyDisk", "floppy"},
        {3, "Lighter", "button3"},
    };
    for (const Case& c : cases) {
        std::array<std::string, 4> slots{"null", "null", "null", "null"};
        slots[std::size_t(c.slot)] = c.content;
        PanelGame g(slots);
        g.frames(1);
        EXPECT_EQ(g.picture(c.slot), c.picture) << "slot " << c.slot << " holding \"" << c.content << "\"";
    }
}

TEST(FoundObjects, UsingASlotAtItsPlaceOpensTheWayAndElsewherePlaysWrongSelect) {
    struct Case {
        std::string name;
        int slot;
        std::string content;
        std::function<void(FoundObjects&)> place;
        // "+Full2" shown, "-Semi1" hidden, "closed" the panel, "sound1" played, "wrong0" fired.
        std::string effects;
        // Writes expected on top of what the save held. An object that is used up sets its slot to
        // "null"; one that stays, such as the lighter or a card, has no slot entry here.
        Writes writes;
    };
    // Turns a pointer to a selector field into a function that sets that field to 1. It writes the
    // field directly, so these cases do not depend on the selector methods, which have a test of
    // their own below.
    auto at = [](int FoundObjects::*selector) { return [selector](FoundObjects& f) { f.*selector = 1; }; };
    auto nowhere = [](FoundObjects&) {};
    // The same object can act differently by slot. A triangle in slot 0 is cleared at the well and
    // does nothing elsewhere; in slot 1 it has its own place and fires the wrong-select trigger
    // elsewhere. The crowbar at the drawer and the rest-room key at the closet work alike from
    // slots 0 and 1, apart from the slot key they clear.
    const Case cases[] = {
        {"handle at the well",
         0,
         "WaterWellHandle",
         at(&FoundObjects::WaterWell),
         "+Full0 +Full1 -Semi0 closed",
         {{"ButtonStatus0", "null"}, {"WaterWellHandle", 0}, {"HandelOnWaterWell", 1}}},
        {"handle elsewhere", 0, "WaterWellHandle", nowhere, "wrong0", {}},
        {"lighter under the table stays",
         0,
         "Lighter",
         at(&FoundObjects::UnderTheTable),
         "+Full0 +Full1 -Semi0 sound1 closed",
         {}},
        {"lighter elsewhere", 0, "Lighter", nowhere, "wrong0", {}},
        {"triangle from slot 0 at the well only leaves",
         0,
         "TriangleSymbol",
         at(&FoundObjects::WaterWell),
         "",
         {{"ButtonStatus0", "null"}}},
        {"triangle from slot 0 elsewhere does nothing", 0, "TriangleSymbol", nowhere, "", {}},
        {"crowbar from slot 0 at the drawer",
         0,
         "Crowbar",
         at(&FoundObjects::DeskDrawerSelect),
         "-Semi0 -Semi1 +Full0 +Full1 sound0 closed",
         {{"ButtonStatus0", "null"}, {"Desk_Drawer_Opened", 1}}},
        {"crowbar from slot 1 at the drawer",
         1,
         "Crowbar",
         at(&FoundObjects::DeskDrawerSelect),
         "-Semi0 -Semi1 +Full0 +Full1 sound0 closed",
         {{"ButtonStatus1", "null"}, {"Desk_Drawer_Opened", 1}}},
        {"crowbar elsewhere", 1, "Crowbar", nowhere, "wrong1", {}},
        {"rank-2 card outside the guarding room",
         0,
         "CardRank2",
         at(&FoundObjects::GuardingDoorCardReaderSelect),
         "-Semi0 -Semi1 +Full0 +Full1 sound0 closed",
         {{"GuardingRoom_Opened", 1}}},
        {"rank-2 card elsewhere", 1, "CardRank2", nowhere, "wrong1", {}},
        {"rest-room key from slot 0 at the closet",
         0,
         "RestRoomKey",
         at(&FoundObjects::ClosetLockSelect),
         "-Semi0 -Semi1 +Full0 +Full1 closed",
         {{"ButtonStatus0", "null"}, {"ClosetInGuardingRoom_Opened", 1}}},
        {"rest-room key from slot 1 at the closet",
         1,
         "RestRoomKey",
         at(&FoundObjects::ClosetLockSelect),
         "-Semi0 -Semi1 +Full0 +Full1 closed",
         {{"ButtonStatus1", "null"}, {"ClosetInGuardingRoom_Opened", 1}}},
        {"rank-3 card at the server door stays",
         1,
         "CardRank3",
         at(&FoundObjects::ServerDoorCardReaderSelect),
         "-Semi0 -Semi1 +Full0 +Full1 sound0 closed",
         {}},
        {"rank-3 card elsewhere", 0, "CardRank3", nowhere, "wrong0", {}},
        {"fence key at the lock",
         1,
         "FenceKey",
         at(&FoundObjects::FenceLock),
         "+Full2 +Full3 +Full4 -Semi1 -Semi2 sound1 closed",
         {{"ButtonStatus1", "null"}, {"FenceUnlock", 1}}},
        {"fence key elsewhere", 1, "FenceKey", nowhere, "wrong1", {}},
        {"fence key in slot 0 has no use", 0, "FenceKey", at(&FoundObjects::FenceLock), "", {}},
        {"triangle from slot 1 at its place",
         1,
         "TriangleSymbol",
         at(&FoundObjects::TrianglePlaceNumber),
         "+Full2 +Full3 +Full4 +Full5 -Semi1 sound2 closed",
         {{"ButtonStatus1", "null"}, {"TriangleSetInPlace", 1}}},
        {"triangle from slot 1 elsewhere", 1, "TriangleSymbol", nowhere, "wrong1", {}},
        {"circle at its place",
         1,
         "CircleSymbol",
         at(&FoundObjects::CircleSymbolPlace),
         "+Full0 -Semi0 sound0 closed",
         {{"ButtonStatus1", "null"}, {"CircleSetInPlace", 1}}},
        {"circle in slot 0 has no use", 0, "CircleSymbol", at(&FoundObjects::CircleSymbolPlace), "", {}},
        {"floppy disk at the monitor stays",
         3,
         "FloppyDisk",
         at(&FoundObjects::Monitor_Server_On),
         "+Full5 sound3 closed",
         {}},
        {"floppy disk elsewhere", 3, "FloppyDisk", nowhere, "wrong3", {}},
        {"slot 3 holding another object", 3, "Crowbar", at(&FoundObjects::DeskDrawerSelect), "", {}},
        {"an empty slot", 0, "null", at(&FoundObjects::WaterWell), "", {}},
    };
    // A new game for each case, because a use changes the save, the objects' active state, the
    // play counts and the triggers.
    for (const Case& c : cases) {
        std::array<std::string, 4> slots{"null", "null", "null", "null"};
        slots[std::size_t(c.slot)] = c.content;
        PanelGame g(slots);
        auto want = g.keys();
        for (const auto& [key, value] : c.writes)
            want[key] = value;
        // The selector has to be set before the press, which reads it. The cases use slots 0, 1
        // and 3; one for slot 2 would need its own line below.
        c.place(g.panel());
        if (c.slot == 0) g.panel().Button0_Select();
        if (c.slot == 1) g.panel().Button1_Select();
        if (c.slot == 3) g.panel().Button3_Select();

        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.keys(), want);
        // Compares whole tokens, so their order in the effects text carries no meaning and the
        // order of the effects is not checked.
        auto has = [&](const std::string& token) {
            std::istringstream in(c.effects);
            for (std::string t; in >> t;)
                if (t == token) return true;
            return false;
        };
        // Objects the case does not name are checked too. For "+Full0 +Full1 -Semi0", Full2 to
        // Full5 must still be hidden and Semi1 to Semi3 still shown.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.active(fmt::format("/Full{}", i)), has(fmt::format("+Full{}", i))) << "Full" << i;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(g.active(fmt::format("/Semi{}", i)), !has(fmt::format("-Semi{}", i))) << "Semi" << i;
            EXPECT_EQ(g.sound(fmt::format("/Sound{}", i)).plays(), has(fmt::format("sound{}", i)) ? 1u : 0u)
                << "sound " << i;
            EXPECT_EQ(
                g.obj(fmt::format("/Wrong{}", i)).getComponent<FrameAnimator>()->triggered("WrongSelect"),
                has(fmt::format("wrong{}", i)))
                << "WrongButtonSelect " << i;
        }
        EXPECT_EQ(g.active("/FoundObjectCanvas"), !has("closed"));
        EXPECT_EQ(g.active("/Backpack"), has("closed"));
    }
}

TEST(FoundObjects, TheRankTwoCardOpensTheGuardingRoomDoorFromThePanelsOwnObjects) {
    // With scene 23 started first, the same card at the same reader works on other elements:
    // Semi2, Semi3, Full2, Full3 and Sound1 instead of elements 0 and 1 and Sound0.
    // GuardingRoom_Opened is not written either, so the save must stay as it was.
    PanelGame g({"CardRank2", "null", "null", "null"}, 23);
    auto want = g.keys();
    g.panel().GuardingDoorCardReader(1);
    g.panel().Button0_Select();
    EXPECT_EQ(g.keys(), want);
    EXPECT_FALSE(g.active("/Semi2"));
    EXPECT_FALSE(g.active("/Semi3"));
    EXPECT_TRUE(g.active("/Full2"));
    EXPECT_TRUE(g.active("/Full3"));
    EXPECT_TRUE(g.active("/Semi0"));
    EXPECT_EQ(g.sound("/Sound1").plays(), 1u);
    EXPECT_FALSE(g.active("/FoundObjectCanvas"));
    EXPECT_EQ(g.panel().GuardingDoorCardReaderSelect, 0);
}

TEST(FoundObjects, AUseResetsOnlyTheSelectorsItsRowNames) {
    PanelGame g({"Lighter", "FenceKey", "null", "null"});
    g.panel().UnderTheTableSelect(1);
    g.panel().FenceLockSelect(1);
    g.panel().Button0_Select();
    EXPECT_EQ(g.panel().UnderTheTable, 0);
    // The lighter stays in slot 0 after its use, so this second press finds it with the selector
    // back at 0 and fires the wrong-select trigger.
    g.panel().Button0_Select();
    EXPECT_TRUE(g.obj("/Wrong0").getComponent<FrameAnimator>()->triggered("WrongSelect"));
    g.panel().Button1_Select();
    // Using the fence key empties its slot but leaves its selector at 1, unlike the lighter's.
    EXPECT_EQ(g.panel().FenceLock, 1);
}

TEST(FoundObjects, PlaceSelectorsTakeOnlyZeroOrOne) {
    // Pairs a method with the int field it sets. Both are looked up by text, so a rename in the
    // panel has to be repeated here.
    const std::pair<std::string_view, std::string_view> selectors[] = {
        {"WaterWellSelect", "WaterWell"},
        {"UnderTheTableSelect", "UnderTheTable"},
        {"FenceLockSelect", "FenceLock"},
        {"TrianglePlaceSelect", "TrianglePlaceNumber"},
        {"CircleSymbolPuzzle", "CircleSymbolPlace"},
        {"DrawerInInformationRoom", "DeskDrawerSelect"},
        {"GuardingDoorCardReader", "GuardingDoorCardReaderSelect"},
        {"ClosetInGuardingRoom", "ClosetLockSelect"},
        {"ServerDoorCardReader", "ServerDoorCardReaderSelect"},
        {"ControllDoorCardReader", "ControllDoorCardReaderSelect"},
        {"Information_Monitor", "Monitor_Server_On"},
    };
    PanelGame g;
    Component& panel = g.panel();
    const ClassInfo& info = *panel.classInfo();
    for (const auto& [method, field] : selectors) {
        int& value = *static_cast<int*>(info.field(field)->address(panel));
        // The order matters, as one field goes through all five calls: 1 sets it, 2 and -1 must
        // leave the 1, 0 clears it, and 5 must leave the 0.
        for (auto [arg, want] :
             std::initializer_list<std::pair<int, int>>{{1, 1}, {2, 1}, {-1, 1}, {0, 0}, {5, 0}}) {
            info.method(method)->call(panel, arg);
            EXPECT_EQ(value, want) << method << "(" << arg << ")";
        }
    }
}

TEST(FoundObjects, ThePanelShowsTheSavedHintWhenItStarts) {
    ChapterGame g;
    g.save.set(keys::Target_Help, "the well");
    g.load(panelScene());
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, "the well");
}

// A scene that gives fewer elements than the uses reach is refused when it loads, naming the array.
TEST(FoundObjects, ASceneWithTooFewElementsForItsUsesIsRefused) {
    struct Case {
        std::string_view cut; // the last element of an array, taken out
        // The error text expected after "FoundObjects: ". The numbers follow from the cut: four
        // buttons less one leave 3, and reaching element 3 takes 4.
        std::string problem;
    };
    const Case cases[] = {
        {R"(, "/Slot3"])", "ObjectsButtons has 3 elements; the uses reach element 3, so give at least 4"},
        {R"(, "floppy"])", "ObjectsImages has 9 elements; the uses reach element 9, so give at least 10"},
        {R"(, "/Wrong3"])", "WrongButtonSelect has 3 elements; the uses reach element 3, so give at least 4"},
        {R"(, "/Full5"])",
         "FullObjectAfterSelect has 5 elements; the uses reach element 5, so give at least 6"},
        {R"(, "/Semi3"])",
         "SemiObjectBeforeSelect has 3 elements; the uses reach element 3, so give at least 4"},
        {R"(, "/Sound3"])", "SetObjectsSound has 3 elements; the uses reach element 3, so give at least 4"},
    };
    for (const Case& c : cases) {
        std::string scene = panelScene();
        // The cut text includes the comma before the element and the closing bracket, so putting
        // "]" back leaves valid JSON. It must occur in panelScene exactly as written, spacing
        // included: if find fails, replace throws std::out_of_range outside the try block.
        scene.replace(scene.find(c.cut), c.cut.size(), "]");
        ChapterGame g;
        try {
            g.load(scene);
            ADD_FAILURE() << "loaded: " << c.problem;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find("FoundObjects: " + c.problem), std::string::npos)
                << e.what();
        }
    }
}

TEST(GameTargetText, SavesAndShowsItsHintThenHidesItselfAfterFourSeconds) {
    ChapterGame g;
    g.load(panelScene(R"(, {"name": "NewHint", "active": false, "components": [{"type": "Game_Target_Text",
        "FoundObject_Code": "/Panel", "Target_Text_String": "find the key"}]})"));
    g.frames(30);
    EXPECT_EQ(g.save.get(keys::Target_Help), "");
    g.obj("/NewHint").setActive(true);
    g.frames(1);
    EXPECT_EQ(g.save.get(keys::Target_Help), "find the key");
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, "find the key");
    // The half second spent inactive does not count towards the four: the object must still be
    // there 235 frames (3.92 seconds) after it is shown and be gone at 247 (4.12 seconds).
    g.frames(int(3.9 * 60));
    EXPECT_TRUE(g.active("/NewHint"));
    g.frames(12);
    EXPECT_FALSE(g.active("/NewHint"));
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, "find the key");
}

TEST(FoundObjectsAnimationDestroy, TheObjectGoesFiveSecondsAfterItStarts) {
    ChapterGame g;
    g.load(R"({"objects": [{"name": "Found", "components": [{"type": "FoundObjectsAnimation_Destroy"}],
        "children": [{"name": "Sparkle"}]}]})");
    // 294 frames are 4.9 seconds, and the 12 that follow make 5.1, just past the five-second mark.
    // The child has no script of its own and must go with its parent.
    g.frames(int(4.9 * 60));
    EXPECT_NE(g.game.findPath("/Found"), nullptr);
    g.frames(12);
    EXPECT_EQ(g.game.findPath("/Found"), nullptr);
    EXPECT_EQ(g.game.findPath("/Found/Sparkle"), nullptr);
}

} // namespace umbra::test
