/*
 * Runs the hand-print, gear, gem, death-count and level-save scripts on small JSON scenes and
 * checks what they save and show. The usual path is a call or a newly shown object, then a write
 * to the save, then a change to a text or to an object's active state. Some changes come after a
 * delay, so the tests step frames to just before and just after the expected moment. Values that a
 * script reads as it starts are saved before its scene is loaded.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/HandPrint_Found.h"
#include "game/chapter_state/Park_Gear.h"
#include "tests/game/chapter_state/ChapterGame.h"

namespace umbra::test {

namespace {

// The hint that Gear_Set_Place_Save must put both in the save and in the panel's "/Hint". It is
// compared byte for byte, so keep the characters and their order as they are.
constexpr std::string_view kParkHintStored = "ﻩﺮﺒﺧ ﻪﭼ ﻥﺎﺘﺳﻮﺑ ﻞﺧﺍﺩ ﻢﻨﯿﺒﺑ ﺪﯾﺎﺑ";

struct HandPrints : ChapterGame {
    HandPrints() {
        load(R"({"objects": [{"name": "AllFound", "active": false}, {"name": "Found", "active": false},
            {"name": "Count", "components": [{"type": "Text", "text": "0/5"}]},
            {"name": "Prints", "components": [{"type": "HandPrint_Found",
                "HandPrint_Text_Canvas": "/AllFound",
                "HandPrint_Number": "/Count", "HandPrint_Found_Animation": "/Found"}]}]})");
    }
    void take(int n) { script<HandPrint_Found>("/Prints").Hand_Print_Save(n); }
    std::string count() { return obj("/Count").getComponent<Text>()->text; }
};

} // namespace

TEST(HandPrints, EachPrintRaisesTheCountAndTheFifthShowsTheAllFoundCanvas) {
    HandPrints g;
    g.take(1);
    EXPECT_EQ(g.save.get(keys::Hand_Print_1_Found), 1);
    // All_Hands_Print_Found holds the running count and All_Hand_Print_Found the flag for a full
    // set; the two keys differ by one letter.
    EXPECT_EQ(g.save.get(keys::All_Hands_Print_Found), 1);
    EXPECT_EQ(g.count(), "1/5");
    // 78 frames are 1.3 seconds and 12 more make 1.5, so the object must appear between those two
    // moments.
    g.frames(int(1.3 * 60));
    EXPECT_FALSE(g.active("/Found"));
    g.frames(12);
    EXPECT_TRUE(g.active("/Found"));
    EXPECT_FALSE(g.active("/AllFound"));

    for (int n : {2, 3, 4}) {
        g.take(n);
        EXPECT_EQ(g.count(), fmt::format("{}/5", n));
        EXPECT_EQ(g.save.get(*keys::handPrintFound(n)), 1);
    }
    EXPECT_EQ(g.save.get(keys::All_Hand_Print_Found), 0);
    // Lets the delayed display of prints 2 to 4 finish and then hides it, so that finding "/Found"
    // hidden after the fifth print means something.
    g.frames(2 * 60);
    g.obj("/Found").setActive(false);

    g.take(5);
    EXPECT_EQ(g.count(), "5/5");
    EXPECT_EQ(g.save.get(keys::All_Hand_Print_Found), 1);
    g.frames(int(1.3 * 60));
    EXPECT_FALSE(g.active("/AllFound"));
    g.frames(12);
    EXPECT_TRUE(g.active("/AllFound"));
    EXPECT_FALSE(g.active("/Found"));
}

TEST(HandPrints, AStrayNumberStillCountsAndACountPastFiveKeepsItsText) {
    HandPrints g;
    // Sets the count to 4 without any print's own key. The call with 7 then raises it to 5 and
    // still writes none of the five keys.
    g.save.set(keys::All_Hands_Print_Found, 4);
    g.take(7);
    EXPECT_EQ(g.save.get(keys::All_Hands_Print_Found), 5);
    EXPECT_EQ(g.count(), "5/5");
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(g.save.has(*keys::handPrintFound(n))) << n;
    g.frames(2 * 60);
    // Hidden again because the next print makes the count 6, which must bring up the ordinary
    // "/Found" and not this canvas: passing 5 does not show it a second time.
    g.obj("/AllFound").setActive(false);
    g.take(3);
    EXPECT_EQ(g.save.get(keys::All_Hands_Print_Found), 6);
    EXPECT_EQ(g.count(), "5/5");
    g.frames(2 * 60);
    EXPECT_FALSE(g.active("/AllFound"));
    EXPECT_TRUE(g.active("/Found"));
}

TEST(ParkGear, TheGearWorksOnlyAtItsPlaceAndTheSaveOpensThePark) {
    ChapterGame g;
    g.load(R"({"objects": [{"name": "Door", "active": false}, {"name": "Wall"},
        {"name": "Wrong", "components": [{"type": "FrameAnimator"}]},
        )" +
           std::string(kHintPanel) + R"(,
        {"name": "Gear", "components": [{"type": "Park_Gear", "Most_Show": ["/Door"], "Most_Hide": ["/Wall"],
            "WrongButtonSelect": "/Wrong", "FoundObject": "/Panel"}]}]})");
    auto& gear = g.script<Park_Gear>("/Gear");
    auto& wrong = *g.obj("/Wrong").getComponent<FrameAnimator>();
    gear.Gear_Button_Push();
    EXPECT_TRUE(wrong.triggered("WrongSelect"));
    EXPECT_FALSE(g.active("/Door"));
    EXPECT_TRUE(g.active("/Wall"));

    // Cleared by hand, because a trigger left set by the first push would fail the check after the
    // second.
    wrong.resetTrigger("WrongSelect");
    gear.Gear_Set_Place(1);
    gear.Gear_Set_Place(2);
    EXPECT_EQ(gear.Canvas_Set, 1);
    gear.Gear_Button_Push();
    EXPECT_FALSE(wrong.triggered("WrongSelect"));
    EXPECT_TRUE(g.active("/Door"));
    EXPECT_FALSE(g.active("/Wall"));
    EXPECT_FALSE(g.save.has(keys::ParkDoor_Opened));

    gear.Gear_Set_Place_Save();
    EXPECT_EQ(g.save.get(keys::ParkDoor_Opened), 1);
    EXPECT_EQ(g.save.get(keys::Target_Help), kParkHintStored);
    EXPECT_EQ(g.obj("/Hint").getComponent<Text>()->text, kParkHintStored);
}

TEST(GemTakeSave, TakingTheGemSavesItAndBringsBackTheVideoMusic) {
    ChapterGame g;
    g.load(kPlayersScene);
    g.sound("/ZorevVideo_BG_Music").pause();
    g.load(R"({"objects": [{"name": "Gem", "active": false, "components": [{"type": "Gem_Take_Save"}]}]})");
    // This frame runs with the gem's object inactive, to show that the save waits until the object
    // is shown.
    g.frames(1);
    EXPECT_FALSE(g.save.has(keys::First_Gem_Zorev_Passed));
    g.obj("/Gem").setActive(true);
    g.frames(1);
    EXPECT_EQ(g.save.get(keys::First_Gem_Zorev_Passed), 1);
    EXPECT_TRUE(g.sound("/ZorevVideo_BG_Music").isPlaying());
    EXPECT_EQ(g.sound("/ZorevVideo_BG_Music").plays(), 1u);
}

TEST(DeathCounters, ShowTheirScenesCountsAndZeroAfterAChapterEntry) {
    for (bool entered : {false, true}) {
        ChapterGame g;
        g.save.set(keys::LevelSave, entered ? 27 : 31);
        g.save.set(keys::Chapter_Selecet_From_Menu, entered ? 1 : 0);
        g.save.set(keys::SecondGem_Death_Number, 12);
        g.save.set(keys::ThirdGem_Death_Number, 4);
        // Both counters stand ahead of the restoration in the object list, yet after a chapter
        // entry they must already show 0. The Death_Number script shows the ThirdGem_Death_Number
        // key, hence the 4 in the other round.
        g.load(restorationScene({.scene = 27, .before = 2, .after = 2, .extraObjects = R"(,
            {"name": "Second", "components": [{"type": "Text"},
                {"type": "SecondGem_Death_Number", "Death_Number_Text": "/Second"}]},
            {"name": "Third", "components": [{"type": "Text"},
                {"type": "Death_Number", "Death_Number_Text": "/Third"}]})"}));
        EXPECT_EQ(g.obj("/Second").getComponent<Text>()->text, entered ? "0" : "12");
        EXPECT_EQ(g.obj("/Third").getComponent<Text>()->text, entered ? "0" : "4");
    }
}

TEST(FallenInSeaLevelSave, TheSceneSavesItselfAsTheContinuePoint) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 9);
    g.load(
        R"({"objects": [{"name": "Sea",
            "components": [{"type": "Fallen_In_Sea_LevelSave", "This_Level_Number": 12}]}]})");
    // Read with no frame run after the load, so the write has to happen while the scene loads.
    EXPECT_EQ(g.save.get(keys::LevelSave), 12);
}

} // namespace umbra::test
