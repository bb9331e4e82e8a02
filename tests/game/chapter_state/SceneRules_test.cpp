/*
 * Checks the per-scene rules that the restoration applies on load, by comparing the scene after
 * loading with a table of expected effects. The table test takes each RuleCase, stores its keys,
 * loads the music players and then a scene whose arrays have the lengths declared in the rule
 * table, and compares objects, covers, players, hero and written keys. The remaining tests cover
 * what that table does not express: delays, subtitles, the cover switch, absent players and arrays
 * that are too short. LevelSave is set to 40 before each of those loads that inspects saved state,
 * which keeps the entry save from resetting the keys under test.
 */
#include "game/chapter_state/SceneRuleTables.h"
#include "tests/game/chapter_state/ChapterGame.h"

#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace umbra::test {

namespace {

using KeyValues = std::vector<std::pair<keys::IntKey, int>>;

// One scene load with its expected outcome. For example, "5, first visit" stores no story key and
// expects Mountain paused, B0 shown, the hero left where he was and ArrivedInWaterWell written as
// 1.
struct RuleCase {
    // Goes into the trace of a failure together with the initial object state, so it should tell
    // which combination of keys is being tried.
    std::string name;
    int scene;
    // Stored before the load, in addition to LevelSave. A key that is not listed stays absent from
    // the store, so an empty list stands for a player who has done nothing in this scene yet.
    KeyValues keys;
    // The net effect on the scene: "+A0" shown, "-B3" hidden, "+Mountain" resumed, "-Ambient1" paused.
    // Every object and player not named keeps its state.
    std::string effects;
    // Left empty, it demands that the hero still stands at his built position (7, 7, 7). It does
    // not mean that the position goes unchecked.
    std::optional<Vec3> heroAt = {};
    // Checked apart from the position, since some rows move the hero without turning him: "3, back
    // from the park" gives a position but expects the built scale (2, 2, 2).
    std::optional<Vec3> heroScale = {};
    // Values that the listed keys must hold after the load. They can also pin a key that must not
    // change, as in "23, stage 2 waits for the book", where Falling_Thing stays 2. A written key
    // that is not listed here goes unchecked.
    KeyValues writes = {};
};

// The hero's y in the expected positions of chapters three and four. Chapters one and five use
// other heights, written out in their cases.
constexpr float kFloor = -1.671906f;
// The hero is turned by mirroring his x scale, so facing left is a scale of -1 on x and facing
// right is 1. Both differ from the built scale of 2, which shows whether a row set the scale at
// all.
constexpr Vec3 kLeft{-1, 1, 1};
constexpr Vec3 kRight{1, 1, 1};

// Short names for the effects column, each with the path of its player object. An alias in an
// effects string has to match one of these exactly, because a misspelt name would be looked up by
// nobody and the expectation would silently drop out.
const std::vector<std::pair<std::string, std::string>> kPlayers{
    {"BGmusic", "/BGmusic"},
    {"Mountain", "/BGmusic_lvl_1_Mountain"},
    {"Creepy", "/BGmusic_lvl_1_Creepy"},
    {"Zorev", "/ZorevVideo_BG_Music"},
    {"Ambient1", "/BuidlingAmbient_1_Sound"},
    {"Ambient2", "/BuidlingAmbient_2_Sound"},
};

// Looks one name up in an effects string. The result is true for "+", false for "-" and empty if
// the name does not occur, which callers turn into "keeps its state". With "-B1 +B0", B1 gives
// false, B0 gives true and A0 gives an empty result.
std::optional<bool> effectOn(const std::string& effects, const std::string& name) {
    std::istringstream in(effects);
    std::optional<bool> found;
    for (std::string token; in >> token;)
        if (token.substr(1) == name) found = token[0] == '+';
    return found;
}

// The rows of every table, and the edge cases where rows meet.
const std::vector<RuleCase> kCases{
    // The chapter menu.
    {"menu, nothing chosen yet: an absent level reads 0",
     2,
     {},
     "+A7 -A8 -A9 +B0 +B1 +B2 +B3 -A3 -A4 -A5 -A6"},
    {"menu, 30 fps, level 2, chapter 3 reached, Cafe Bazaar",
     2,
     {{keys::FrameRate, 30},
      {keys::Graphic_Quality, 2},
      {keys::Chapter_Number_Passed, 3},
      {keys::CafeBazaar, 1}},
     "+A0 -A1 -A2 -A7 -A8 +A9 -B0 +A3 -B1 +A4 +B2 -A5 +B3 -A6 +A10 -A11"},
    {"menu, 60 fps, level 0, every chapter open, Myket",
     2,
     {{keys::FrameRate, 60}, {keys::Graphic_Quality, 0}, {keys::Chapter_Number_Passed, 5}, {keys::Myket, 1}},
     "-A0 +A1 -A2 +A7 -A8 -A9 -B0 -B1 -B2 -B3 +A3 +A4 +A5 +A6 -A10 +A11"},
    {"menu, 120 fps, level 1, both store flags: Myket's row comes last",
     2,
     {{keys::FrameRate, 120},
      {keys::Graphic_Quality, 1},
      {keys::Chapter_Number_Passed, 1},
      {keys::CafeBazaar, 1},
      {keys::Myket, 1}},
     "-A0 -A1 +A2 -A7 +A8 -A9 +B0 +B1 +B2 +B3 -A3 -A4 -A5 -A6 -A10 +A11"},
    {"menu, values outside the buttons mark nothing",
     2,
     {{keys::FrameRate, 45}, {keys::Graphic_Quality, 3}},
     "+B0 +B1 +B2 +B3 -A3 -A4 -A5 -A6"},

    // Chapter one.
    {"3, fresh", 3, {}, "+Mountain"},
    {"3, back from the park", 3, {{keys::AfterPark, 1}}, "+Mountain", Vec3{-80, -2.181904f, 1}},
    {"3, both arrival flags: the well's row wins",
     3,
     {{keys::AfterPark, 1}, {keys::AfterWaterWell, 1}},
     "+Mountain",
     Vec3{-357, -2.181904f, 1}},
    {"3, everything done",
     3,
     {{keys::HandelOnWaterWell, 1},
      {keys::FenceUnlock, 1},
      {keys::TriangelSymbolFounded, 1},
      {keys::FirstMantionTimeline, 1},
      {keys::ParkDoor_Opened, 1}},
     "+Mountain +A0 -B0 -B1 +A1 -A2 -A3 -B2 -B3 -B4 -B5 -B6 +A4 +A5"},
    {"4, fresh", 4, {}, ""},
    {"4, handle found", 4, {{keys::HandelFounded, 1}}, "-B1 -B2 -A0 +A2 +A3"},
    {"4, circle placed", 4, {{keys::CircleSetInPlace, 1}}, "-B0 +A1"},
    {"4, circle found, phone booth not ended", 4, {{keys::CircleSymbolFounded, 1}}, "+A4 +A5 +A7 -B3 -B4"},
    {"4, circle found, phone booth ended",
     4,
     {{keys::CircleSymbolFounded, 1}, {keys::PhoneBooth_End, 1}},
     "-B4"},
    {"5, first visit", 5, {}, "-Mountain +B0", {}, {}, {{keys::ArrivedInWaterWell, 1}}},
    {"5, lighter and fence key found",
     5,
     {{keys::ArrivedInWaterWell, 1}, {keys::LighterFounded, 1}, {keys::FenceKeyFounded, 1}},
     "-Mountain -A0 -A1"},
    {"5, triangle placed, circle not found",
     5,
     {{keys::ArrivedInWaterWell, 1}, {keys::TriangleSetInPlace, 1}},
     "-Mountain +A2 +A3 +A4 -A5 +A6"},
    {"5, triangle placed, circle found",
     5,
     {{keys::ArrivedInWaterWell, 1}, {keys::TriangleSetInPlace, 1}, {keys::CircleSymbolFounded, 1}},
     "-Mountain +A2 +A3 +A4 -A5 -A6"},
    {"6 opens chapter two", 6, {}, "-Creepy -Mountain", {}, {}, {{keys::Chapter_Number_Passed, 2}}},
    {"6 never lowers the chapter",
     6,
     {{keys::Chapter_Number_Passed, 3}},
     "-Creepy -Mountain",
     {},
     {},
     {{keys::Chapter_Number_Passed, 3}}},
    {"7 has no table", 7, {{keys::HandelFounded, 1}, {keys::Server_On, 1}}, ""},

    // Chapter two.
    {"9, first start", 9, {}, "+A0", {}, {}, {{keys::First_DarkPark_Timeline, 1}}},
    {"9, later starts", 9, {{keys::First_DarkPark_Timeline, 1}}, ""},

    // Chapter three.
    {"15, server on", 15, {{keys::Server_On, 1}}, "-B0 +A0"},
    {"15, server off", 15, {}, ""},
    {"17, entered from neither room", 17, {}, "+Ambient1"},
    {"17, from the information room",
     17,
     {{keys::InformationRoom_To_Room1, 1}},
     "+Ambient1 -A0 -A1 +A2 +A3 +A4",
     Vec3{-407.3f, kFloor, 0},
     kLeft},
    {"17, from the server room",
     17,
     {{keys::ServerRoom_To_Room1, 1}},
     "+Ambient1 -A0 -A1 +A2 +A3 +A4",
     Vec3{-546, kFloor, 0},
     kRight},
    {"17, both flags: the first row wins",
     17,
     {{keys::InformationRoom_To_Room1, 1}, {keys::ServerRoom_To_Room1, 1}},
     "+Ambient1 -A0 -A1 +A2 +A3 +A4",
     Vec3{-407.3f, kFloor, 0},
     kLeft},
    {"18, fresh: the room has no power", 18, {}, "-B1 +B0"},
    {"18, from Room 1 the hero keeps his place", 18, {{keys::Room_1_To_InformationRoom, 1}}, "-B1 +B0"},
    {"18, a power value neither 0 nor 1", 18, {{keys::Information_Room_System_On, 2}}, ""},
    {"18, everything done, from the staircase",
     18,
     {{keys::Puzzle_Cables_Sloved, 1},
      {keys::GuardingSystem_Password_Found, 1},
      {keys::CameraRoom_CardReader_Enable, 1},
      {keys::Desk_Drawer_Opened, 1},
      {keys::Information_Room_System_On, 1},
      {keys::InformationStaircase_To_InformationRoom, 1},
      {keys::Hand_Print_4_Found, 1}},
     "-B3 +A5 -A4 -B2 +A3 -A0 +A1 -B0 +B1 -B4",
     Vec3{-396.4f, kFloor, 0},
     kLeft},
    {"18, rank-2 card found", 18, {{keys::CardRank2Founded, 1}}, "-A0 +A1 -A2 -B1 +B0"},
    {"19, from the rest room",
     19,
     {{keys::ExitFromRestRoom, 1}, {keys::ExitFromInformationStaircase, 1}},
     "+Ambient1",
     Vec3{-388.8f, kFloor, 0},
     kLeft},
    {"19, from the staircase",
     19,
     {{keys::ExitFromInformationStaircase, 1}},
     "+Ambient1",
     Vec3{-416.2f, kFloor, 1}},
    {"20, both flags: the first row wins",
     20,
     {{keys::ExitFromRestRoom, 1}, {keys::InformationRoom_To_InformationStaircase, 1}},
     "",
     Vec3{-362.9f, kFloor, 0},
     kLeft},
    {"20, from the guarding staircase",
     20,
     {{keys::GuardingStaircase_To_InformationStaircase, 1}},
     "",
     Vec3{-362.9f, kFloor, 0},
     kLeft},
    {"20, from the information room",
     20,
     {{keys::InformationRoom_To_InformationStaircase, 1}},
     "",
     Vec3{-386.9f, kFloor, 0}},
    {"20, chapter four chosen", 20, {{keys::Chapter3_Selected, 1}}, "-B0"},
    {"21, print 5 found, from the guarding room",
     21,
     {{keys::Hand_Print_5_Found, 1},
      {keys::ExitFromGurdingRoom, 1},
      {keys::InformationStaircase_To_GuardingStaircase, 1}},
     "-B0",
     Vec3{-388.6f, kFloor, 0},
     kLeft},
    {"21, from the information staircase",
     21,
     {{keys::InformationStaircase_To_GuardingStaircase, 1}},
     "",
     Vec3{-416.2f, kFloor, 0}},
    {"22, fresh", 22, {}, "-Ambient1"},
    {"22, book solved, crowbar and key found",
     22,
     {{keys::Puzzle_Book_Sloved, 1}, {keys::CrowbarFounded, 1}, {keys::RestRoomKeyFounded, 1}},
     "-Ambient1 +A2 -A0 -A1"},
    {"22, chapter four chosen", 22, {{keys::Chapter3_Selected, 1}}, "-Ambient1 -A0 -A1"},
    {"22, all prints found offers the floppy disk", 22, {{keys::All_Hand_Print_Found, 1}}, "-Ambient1 +A3"},
    {"22, the floppy disk already found",
     22,
     {{keys::All_Hand_Print_Found, 1}, {keys::FloppyDiskFounded, 1}},
     "-Ambient1"},
    {"23, fresh: no power", 23, {}, "+Ambient1 +B0 -B1"},
    {"23, first pass done", 23, {{keys::First_Guarding_Room_Passed, 1}}, "+Ambient1 -B6 +B0 -B1"},
    {"23, book solved, stage 0", 23, {{keys::Puzzle_Book_Sloved, 1}}, "+A5 -Ambient1 +B0 -B1"},
    {"23, book solved, stage 1",
     23,
     {{keys::Puzzle_Book_Sloved, 1}, {keys::Falling_Thing, 1}},
     "+A6 -B8 -Ambient1 +B0 -B1"},
    {"23, book solved, stage 2 settles into 3",
     23,
     {{keys::Puzzle_Book_Sloved, 1}, {keys::Falling_Thing, 2}},
     "+Ambient1 +B8 -FL0 +A7 +A8 -B5 -B7 +B0 -B1",
     Vec3{-853, kFloor, 0},
     kRight,
     {{keys::Falling_Thing, 3}}},
    {"23, book solved, stage 3",
     23,
     {{keys::Puzzle_Book_Sloved, 1}, {keys::Falling_Thing, 3}},
     "+Ambient1 +A7 -B5 +B0 -B1"},
    {"23, stage 2 waits for the book",
     23,
     {{keys::Falling_Thing, 2}},
     "+Ambient1 +B0 -B1",
     {},
     {},
     {{keys::Falling_Thing, 2}}},
    {"23, chapter four chosen with the book solved: stage F twice, rows 5-11 skipped",
     23,
     {{keys::Chapter3_Selected, 1},
      {keys::Puzzle_Book_Sloved, 1},
      {keys::Falling_Thing, 2},
      {keys::Hand_Print_3_Found, 1},
      {keys::GuardingStaircase_To_GuardingRoom, 1}},
     "+Ambient1 +B8 -FL0 +A7 +A8 -B5 -B7 -B0 +B1 -A0 -A1 +A2 -B6",
     Vec3{-901, kFloor, 0},
     kRight,
     {{keys::Falling_Thing, 3}}},
    {"23, chapter four chosen, book not solved",
     23,
     {{keys::Chapter3_Selected, 1}},
     "-Ambient1 +A5 -B0 +B1 -A0 -A1 +A2 -B6",
     Vec3{-901, kFloor, 0},
     kRight},
    {"23, power on", 23, {{keys::Guarding_Room_System_On, 1}}, "+Ambient1 -B0 +B1"},
    {"23, power on, password found",
     23,
     {{keys::Guarding_Room_System_On, 1}, {keys::GuardingSystem_Password_Found, 1}},
     "+Ambient1 -B0 -B1 +B3"},
    {"23, power on, password found and entered",
     23,
     {{keys::Guarding_Room_System_On, 1},
      {keys::GuardingSystem_Password_Found, 1},
      {keys::GuardingSystem_Password_Entered, 1}},
     "+Ambient1 -B0 -B1 -B3 +A4"},
    {"23, password entered but never found",
     23,
     {{keys::Guarding_Room_System_On, 1}, {keys::GuardingSystem_Password_Entered, 1}},
     "+Ambient1 -B0 +B1"},
    {"23, closet opened, card still inside",
     23,
     {{keys::ClosetInGuardingRoom_Opened, 1}},
     "+Ambient1 +B0 -B1 -A0 +A2"},
    {"23, closet opened, card taken",
     23,
     {{keys::ClosetInGuardingRoom_Opened, 1}, {keys::CardRank3Founded, 1}},
     "+Ambient1 +B0 -B1 -A0 -A1 +A2"},
    {"23, camera-room reader live",
     23,
     {{keys::CameraRoom_CardReader_Enable, 1}},
     "+Ambient1 +B0 -B1 -B2 +A3"},
    {"23, from the camera room",
     23,
     {{keys::CameraRoom_To_GuardingRoom, 1}, {keys::GuardingStaircase_To_GuardingRoom, 1}},
     "+Ambient1 +B0 -B1",
     Vec3{-901, kFloor, 0},
     kRight},
    {"23, from the staircase",
     23,
     {{keys::GuardingStaircase_To_GuardingRoom, 1}},
     "+Ambient1 +B0 -B1",
     Vec3{-394.8f, kFloor, 0},
     kLeft},
    {"23, print 3 found", 23, {{keys::Hand_Print_3_Found, 1}}, "+Ambient1 +B0 -B1 -B4"},
    {"24, server off", 24, {}, "-Ambient2 -Ambient1 +B0 -B1 -B2 -B3 -B4 -B5 -B6 -B7 +B8 -A9"},
    {"24, first start with the server on",
     24,
     {{keys::Server_On, 1}},
     "-Ambient2 -Ambient1 +A9 -B0 +A0 +A1 +A2 +A3 +A4 +A5 +A6 +A7 -A8",
     {},
     {},
     {{keys::Server_AfterRunning_Position, 1}}},
    {"24, later starts with the server on",
     24,
     {{keys::Server_On, 1}, {keys::Server_AfterRunning_Position, 1}},
     "-Ambient2 -Ambient1 -A9 -B0 +A0 +A1 +A2 +A3 +A4 +A5 +A6 +A7 -A8"},
    {"24, a server value neither 0 nor 1", 24, {{keys::Server_On, 2}}, "-Ambient2 -Ambient1"},
    {"25, fresh: no power", 25, {}, "-B1 +B0"},
    {"25, back from the control room",
     25,
     {{keys::CameraRoom_After_ControllRoom_Position, 1}},
     "-B1 +B0",
     Vec3{-542.4f, kFloor, 0},
     kRight},
    {"25, elevator button pressed", 25, {{keys::ElevatorButton_Touched, 1}}, "+A1 +A2 -B1 +B0"},
    {"25, book solved after the elevator, power on",
     25,
     {{keys::ElevatorButton_Touched, 1},
      {keys::Puzzle_Book_Sloved, 1},
      {keys::Camera_Room_System_On, 1},
      {keys::Zorev_Video_End, 1}},
     "-A1 -A2 +A3 -A4 +A5 -A6 -B6 -B7 +A10 -B0 +B1 +A0"},
    {"25, power on, book not solved", 25, {{keys::Camera_Room_System_On, 1}}, "-B0 +B1"},
    {"25, control-room reader live", 25, {{keys::ControllRoom_CardReader_Enable, 1}}, "-B1 +B0 -B2 +B3"},
    {"25, the video ended before the book",
     25,
     {{keys::Zorev_Video_End, 1}},
     "-B1 +B0 +A7 -B4 -B5 +A8 +A9 -B6",
     Vec3{-470, kFloor, 0}},
    {"25, print 1 found", 25, {{keys::Hand_Print_1_Found, 1}}, "-B1 +B0 -B8"},
    {"26, no power", 26, {}, "+B0 -A0"},
    {"26, power on", 26, {{keys::Controll_Room_System_On, 1}}, "-B0 +A0"},
    {"26, power on, cables solved, print 2 found",
     26,
     {{keys::Controll_Room_System_On, 1}, {keys::Puzzle_Cables_Sloved, 1}, {keys::Hand_Print_2_Found, 1}},
     "-B0 -A0 +A1 -B1"},

    // Chapter four.
    {"27, before the first gem", 27, {}, "-Ambient1 -Zorev"},
    {"27, after the first gem",
     27,
     {{keys::First_Gem_Zorev_Passed, 1}},
     "-Ambient1 +Zorev +FL0 +FL1 -B0 -B1 +A0 +A1",
     Vec3{-216, kFloor, 0},
     kLeft},
    {"28, before the first gem", 28, {}, "", Vec3{-575.7f, kFloor, 0}, kRight},
    {"28, after the first gem",
     28,
     {{keys::First_Gem_Zorev_Passed, 1}},
     "-B0 -B1 -B2 -B3 +A0 +A1 +A2",
     Vec3{-575.7f, kFloor, 0},
     kRight},
    {"30, nine deaths", 30, {{keys::SecondGem_Death_Number, 9}}, ""},
    {"30, ten deaths", 30, {{keys::SecondGem_Death_Number, 10}}, "+A0"},
    {"31, nine deaths", 31, {{keys::ThirdGem_Death_Number, 9}}, "-Zorev"},
    {"31, ten deaths", 31, {{keys::ThirdGem_Death_Number, 10}}, "-Zorev +A0"},
    {"33, not completed", 33, {{keys::CafeBazaar, 1}}, ""},
    {"33, completed", 33, {{keys::Game_Completed, 1}}, "-B2 +A2"},
    {"33, completed, Cafe Bazaar", 33, {{keys::Game_Completed, 1}, {keys::CafeBazaar, 1}}, "-B2 +A2 +A3 -A4"},
    {"33, completed, both store flags",
     33,
     {{keys::Game_Completed, 1}, {keys::CafeBazaar, 1}, {keys::Myket, 1}},
     "-B2 +A2 -A3 +A4"},
    {"36", 36, {}, "-BGmusic"},

    // Chapter five.
    {"39, fresh",
     39,
     {{keys::Puzzle_Masks_Fixed_Number, 3}},
     "",
     {},
     {},
     {{keys::Puzzle_Masks_Fixed_Number, 0}}},
    {"39, pottery paper found",
     39,
     {{keys::Pottery_Paper_Found, 1}},
     "+FL0 -B0 -B1 +A0 +A1",
     Vec3{794, 0.05512619f, 0}},
    {"39, both done: the hero ends at the candles",
     39,
     {{keys::Pottery_Paper_Found, 1}, {keys::WallCandle_Puzzle_Sloved, 1}},
     "+FL0 -B0 -B1 +A0 -A1 +A2 +A3 +A4 +A5 +A6 -B2 -B3 -B4 -B5",
     Vec3{338, 0.05512619f, 0}},
    {"40, after a game over", 40, {{keys::Mansion2_GameOver, 1}}, "-B0 +A0"},
    {"44, the call with the floppy disk",
     44,
     {{keys::Call_With_Mother_On_FloppyDisk, 1}},
     "-B0 +A0",
     {},
     {},
     {{keys::Game_Completed, 1}}},
    {"44, no call", 44, {}, "+B0 -A0", {}, {}, {{keys::Game_Completed, 1}}},
};

} // namespace

// Each case runs twice: once with every object active, every cover hidden and every player playing,
// once the other way round, so that an effect is told apart from an object left as built.
TEST(SceneRules, EveryTableOnTheShortestArraysItsRowsNeed) {
    for (const RuleCase& c : kCases) {
        // A single run could not tell "shown by a row" from "was active anyway". With "+A0", the
        // run that starts with everything on passes even if no row touches A0, and the run that
        // starts with everything off fails.
        for (bool initially : {true, false}) {
            // Names the case and the run in any failure below, since the same expectations are
            // repeated for every row of the table.
            SCOPED_TRACE(fmt::format("{} (objects initially {})", c.name, initially ? "on" : "off"));
            ChapterGame g;
            // A chapter scene reached earlier, not chosen in the menu: no entry save.
            g.save.set(keys::LevelSave, 40);
            // The case's keys go in after LevelSave and before both loads, so the rules find them
            // at their first read.
            for (const auto& [key, value] : c.keys)
                g.save.set(key, value);
            // The players come from a scene of their own that is loaded first. They are still
            // there after the second load, where the rules pause or resume them.
            g.load(kPlayersScene);
            // Pausing has to happen between the two loads: the players do not exist before the
            // first, and the rules have already run after the second.
            if (!initially)
                for (const auto& [alias, path] : kPlayers)
                    g.sound(path).pause();
            // Null for a scene without rules, such as 7. Its arrays then get length 0 and the case
            // expects no effect.
            const SceneRuleTable* table = ruleTableOf(c.scene);
            // The arrays get exactly the declared lengths, so a declaration that is too small
            // shows up here. Scene 23, for instance, needs 9 elements before, 9 after and 1 cover.
            RestorationSetup setup{.scene = c.scene,
                                   .before = table ? table->needs.before : 0,
                                   .after = table ? table->needs.after : 0,
                                   .covers = std::max(2, table ? table->needs.firstLoading : 0),
                                   .objectsActive = initially,
                                   .coversActive = !initially,
                                   .firstLoadingEnable = initially ? 1 : 0};
            // The restoration applies its rules during this load, so the checks below need no
            // frames in between.
            g.load(restorationScene(setup));

            // Compares one object with the effects string. The second argument is the state that
            // is expected when the string does not name the object.
            auto check = [&](const std::string& name, bool untouched) {
                // For "-B3" with everything on, B3 is expected hidden and B2, which is not named,
                // visible. With everything off, both are expected hidden.
                bool want = effectOn(c.effects, name).value_or(untouched);
                EXPECT_EQ(g.active("/" + name), want) << name;
            };
            // Walks through the whole array and not just the named elements, so a row that touches
            // the wrong index fails as well.
            for (int i = 0; i < setup.before; ++i)
                check(fmt::format("B{}", i), initially);
            for (int i = 0; i < setup.after; ++i)
                check(fmt::format("A{}", i), initially);
            // The switch has already turned the covers by now, so the state of an unnamed cover is
            // the value of initially and not the state it was built with. A "-FL0" that holds in
            // the run with the switch at 1 also shows that the rows come after the switch.
            for (int i = 0; i < setup.covers; ++i)
                check(fmt::format("FL{}", i), initially);
            for (const auto& [alias, path] : kPlayers) {
                // Players that no effect names must keep playing in the first run and stay paused
                // in the second.
                bool want = effectOn(c.effects, alias).value_or(initially);
                EXPECT_EQ(g.sound(path).isPlaying(), want) << alias;
            }
            Vec3 at = g.obj("/Hero").transform().position();
            // (7, 7, 7) is where the hero is built. None of the expected positions equals it, so a
            // row that fails to move him is noticed.
            Vec3 wantAt = c.heroAt.value_or(Vec3{7, 7, 7});
            // Neighbouring floats near 853 lie about 6e-5 apart, so x gets a tolerance of 1e-4.
            // The y and z values are small enough for 1e-6.
            EXPECT_NEAR(at.x, wantAt.x, 1e-4);
            EXPECT_NEAR(at.y, wantAt.y, 1e-6);
            EXPECT_NEAR(at.z, wantAt.z, 1e-6);
            // Compared exactly: the scales in use are 1, -1 and 2, which a float holds without
            // rounding.
            EXPECT_EQ(g.obj("/Hero").transform().localScale(), c.heroScale.value_or(Vec3{2, 2, 2}));
            // Runs in both passes, so a key write may not depend on whether the objects were
            // active.
            for (const auto& [key, value] : c.writes)
                EXPECT_EQ(g.save.get(key), value) << key.name;
            // The check at load compares the arrays only with the declared needs. A row whose
            // index is missing from that declaration gets past it and is found here, through the
            // log.
            EXPECT_FALSE(log().contains("no element")) << "a row uses an index its table does not list";
        }
    }
}

TEST(SceneRules, TheChapterThreeEntryEmptiesTheFoundObjectSlots) {
    ChapterGame g;
    // With level 40 and no choice the entry save stays out, which matters here because it writes
    // "null" into button slots as well. The emptying must come from the rules of scene 14.
    g.save.set(keys::LevelSave, 40);
    // The slots are walked as a list, so a slot added to ButtonStatusSlots is covered without a
    // change here.
    for (keys::StringKey slot : keys::ButtonStatusSlots)
        g.save.set(slot, "Crowbar");
    g.load(restorationScene({.scene = 14}));
    for (keys::StringKey slot : keys::ButtonStatusSlots)
        EXPECT_EQ(g.save.get(slot), "null") << slot.name;
}

TEST(SceneRules, DarkParkShowsItsSecondObjectNineSecondsAfterTheFirstStartOnly) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 40);
    // Both objects start inactive. The first is shown at once by the load and the second by a
    // delayed call.
    g.load(restorationScene({.scene = 9, .after = 2, .objectsActive = false}));
    EXPECT_TRUE(g.active("/A0"));
    // 534 frames are 8.9 s at 60 frames per second. With the 12 frames below the total is 9.1 s,
    // so the delay must end between these two times.
    g.frames(int(8.9 * 60));
    EXPECT_FALSE(g.active("/A1"));
    g.frames(12);
    EXPECT_TRUE(g.active("/A1"));

    ChapterGame again;
    again.save.set(keys::LevelSave, 40);
    // This key is what the first start writes. Set beforehand, it makes the load a later start.
    again.save.set(keys::First_DarkPark_Timeline, 1);
    again.load(restorationScene({.scene = 9, .after = 2, .objectsActive = false}));
    // Ten seconds are longer than the delay, so a call that was scheduled by mistake would have
    // shown A1 by now.
    again.frames(10 * 60);
    EXPECT_FALSE(again.active("/A0"));
    EXPECT_FALSE(again.active("/A1"));
}

TEST(SceneRules, SwitchedOffSubtitlesAreHiddenInEveryScene) {
    // Scenes 2, 3 and 23 have rules of their own and 38 has none, which shows that hiding
    // subtitles does not depend on a rule table.
    for (int scene : {2, 3, 23, 38}) {
        for (int show : {0, 1}) {
            ChapterGame g;
            g.save.set(keys::LevelSave, 40);
            g.save.set(keys::ShowSubtitle, show);
            // The lengths come from the table because a scene whose arrays are shorter than its
            // rules need would not load.
            const SceneRuleTable* table = ruleTableOf(scene);
            g.load(restorationScene({.scene = scene,
                                     .before = table ? table->needs.before : 0,
                                     .after = table ? table->needs.after : 0,
                                     .subs = 2}));
            EXPECT_EQ(g.active("/Sub0"), show == 1) << "scene " << scene;
            EXPECT_EQ(g.active("/Sub1"), show == 1) << "scene " << scene;
        }
    }
}

// Scene 38 has no rule table, so nothing but the switch can change the covers here.
TEST(SceneRules, LoadingCoversFollowTheirSwitchAndAnyOtherValueLeavesThem) {
    struct Case {
        int enable;
        bool initially;
        bool want;
    };
    // For 1 and 0 the covers start in the opposite state, so the switch has to act. For 2 both
    // starting states are tried, because leaving a cover alone can only be seen from both sides.
    for (Case c : {Case{1, false, true}, Case{0, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        ChapterGame g;
        g.save.set(keys::LevelSave, 40);
        g.load(restorationScene({.scene = 38, .coversActive = c.initially, .firstLoadingEnable = c.enable}));
        EXPECT_EQ(g.active("/FL0"), c.want) << "FirstLoading_Enable " << c.enable;
        EXPECT_EQ(g.active("/FL1"), c.want) << "FirstLoading_Enable " << c.enable;
    }
}

// No scene with players is loaded first, so the music steps of stage 2 find nothing to act on. The
// steps around them must still take place.
TEST(SceneRules, APlayerWithoutACopyIsLeftAloneAndTheRestOfTheRowsRun) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 40);
    g.save.set(keys::Puzzle_Book_Sloved, 1);
    g.save.set(keys::Falling_Thing, 2);
    // With inactive objects, A7 can only be visible because its row ran.
    g.load(restorationScene({.scene = 23, .before = 9, .after = 9, .objectsActive = false}));
    EXPECT_TRUE(g.active("/A7"));
    // The stage moves from 2 to 3 just as it does with the players present, and so does the hero's
    // jump to x -853.
    EXPECT_EQ(g.save.get(keys::Falling_Thing), 3);
    EXPECT_NEAR(g.obj("/Hero").transform().position().x, -853, 1e-4);
}

// Lengths are checked when the scene loads, so a scene that is built too short fails with a
// message at once instead of when a certain key first selects the row.
TEST(SceneRules, ScenesWithArraysShorterThanTheirRulesDoNotLoad) {
    struct Case {
        RestorationSetup setup;
        std::string message;
    };
    // No story key is set, so the message depends on all the rules of a scene and not on the rows
    // that would run. It names the highest index in use: with 0 elements, scene 2 reports B3 and
    // not B0. An index of 3 needs four elements.
    const Case cases[] = {
        {{.scene = 4, .before = 5, .after = 3}, "AfterAction has 3 elements; the rules of scene 4 use A7"},
        {{.scene = 24, .before = 8, .after = 10},
         "BeforeAction has 8 elements; the rules of scene 24 use B8"},
        {{.scene = 39, .before = 6, .after = 7, .covers = 0},
         "FirstLoading has 0 elements; the rules of scene 39 use FirstLoading element 0"},
        {{.scene = 2, .before = 0, .after = 12}, "BeforeAction has 0 elements; the rules of scene 2 use B3"},
        // A row inside another row, and an object shown by a delayed call.
        {{.scene = 33, .before = 3, .after = 4}, "AfterAction has 4 elements; the rules of scene 33 use A4"},
        {{.scene = 9, .after = 1}, "AfterAction has 1 elements; the rules of scene 9 use A1"},
    };
    for (const Case& c : cases) {
        ChapterGame g;
        try {
            g.load(restorationScene(c.setup));
            // Reached only if the load did not throw. It records the failure without leaving the
            // loop, so the other cases still run.
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const SceneError& e) {
            // The expected text only has to occur somewhere in the message, which leaves room for
            // the object's name that the next check looks for.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Restoration"), std::string::npos) << e.what();
        }
    }
    // Scenes without a table need nothing, and exact lengths are enough.
    for (RestorationSetup ok : {RestorationSetup{.scene = 38},
                                RestorationSetup{.scene = 23, .before = 9, .after = 9, .covers = 1}}) {
        ChapterGame g;
        EXPECT_NO_THROW(g.load(restorationScene(ok))) << "scene " << ok.scene;
    }
}

} // namespace umbra::test
