/*
 * Resets the saved story of episode two by writing a fixed seed to each listed key through one
 * SavedState on the game's store. Most seeds are 0 and go through writeZero; the slots,
 * directions, system keys and hint have lines of their own. No written value depends on one read,
 * so a second run gives the same result. Nothing is cleared wholesale: a key that is not named
 * here keeps its old value.
 */
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/chapter_state/ObjectiveHints.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/saved_state/SavedState.h"

#include <initializer_list>

namespace umbra {

namespace {

// Takes integer keys only; a string key or a seed other than 0 needs its own set call.
void writeZero(SavedState& save, std::initializer_list<keys::IntKey> zeroed) {
    for (keys::IntKey k : zeroed)
        save.set(k, 0);
}

} // namespace

// The seed values of every story key of episode two, whichever chapter is entered. Progress, settings
// other than "ButtonsHelp", the store flavour and the launch and rating counters are left as they are.
void SavedState_Of_Levels::First_Save_Game() {
    using namespace keys;
    log().debug("First_Save_Game: the story keys go back to their seed values");
    SavedState save(game().store());
    // Only read into the member and not written back, so the chapter progress outlives the reset.
    Chapter_Number_Save = save.get(Chapter_Number_Passed, 1);
    save.set(Chapter_Selecet_From_Menu, 0);
    // FoundObjects_Save records a find as a flag and as a name in a slot, so the flags here and
    // the slots below go back together; otherwise an object could be flagged as found with no slot
    // holding it.
    writeZero(save,
              {HandelOnWaterWell, HandelFounded, AfterPark, LighterFounded, FenceKeyFounded, AfterWaterWell,
               FenceUnlock, TriangelSymbolFounded, ButtonsHelp, CircleSymbolFounded, TriangleSetInPlace});
    // FoundObjects_Save takes the first slot that equals kEmptySlot, so a name left over here
    // would keep that slot from new objects.
    for (StringKey slot : ButtonStatusSlots)
        save.set(slot, kEmptySlot);
    // CircleSetInPlace and GuardingRoom_Opened are among the flags FoundObjects sets to 1 when an
    // object is used at its place.
    writeZero(save, {CircleSetInPlace,
                     ArrivedInWaterWell,
                     FirstMantionTimeline,
                     CrowbarFounded,
                     RestRoomKeyFounded,
                     ExitFromRestRoom,
                     ExitFromInformationStaircase,
                     ExitFromGuarding,
                     InformationRoom_To_InformationStaircase,
                     GuardingStaircase_To_InformationStaircase,
                     InformationStaircase_To_InformationRoom,
                     Room_1_To_InformationRoom,
                     GuardingRoom_Opened,
                     ServerRoom_Opened,
                     CardRank3Founded,
                     CardRank2Founded,
                     GuardingStaircase_To_GuardingRoom,
                     ExitFromGurdingRoom,
                     InformationStaircase_To_GuardingStaircase,
                     CameraRoom_To_GuardingRoom});
    // The server-room arrows as the puzzle first shows them.
    save.set(Direction0, 0);
    // Directions 1 and 2 start at 90 and 270, so they cannot join a writeZero list.
    save.set(Direction1, 90);
    save.set(Direction2, 270);
    save.set(Direction3, 0);
    save.set(Camera_Room_System_On, 0);
    save.set(Information_Room_System_On, 0);
    save.set(Controll_Room_System_On, 0);
    // The one system key of the four that starts at 1.
    save.set(Guarding_Room_System_On, 1);
    writeZero(save, {ServerRoom_To_Room1,
                     InformationRoom_To_Room1,
                     CameraRoom_CardReader_Enable,
                     Desk_Drawer_Opened,
                     Puzzle_Book_Fixed_Number,
                     Puzzle_Book_Sloved,
                     GuardingSystem_Password_Found,
                     ControllRoom_CardReader_Enable,
                     Puzzle_Cables_Fixed_Number,
                     Puzzle_Cables_Sloved,
                     ElevatorButton_Touched,
                     Server_On,
                     Server_AfterRunning_Position,
                     First_SawBlade_Timeline,
                     First_Gem_Zorev_Passed,
                     Second_Gem_Set,
                     Zorev_Video_End,
                     CameraRoom_After_ControllRoom_Position,
                     Yelva_Mask_Found,
                     Puzzle_Masks_Sloved,
                     Puzzle_Masks_Fixed_Number,
                     Mansion2_GameOver,
                     First_DarkPark_Timeline,
                     Game_Completed,
                     GuardingSystem_Password_Entered,
                     Pottery_Paper_Found,
                     WallCandle_Puzzle_Sloved,
                     PhoneBooth_End,
                     Hand_Print_1_Found,
                     Hand_Print_2_Found,
                     Hand_Print_3_Found,
                     Hand_Print_4_Found,
                     Hand_Print_5_Found,
                     All_Hands_Print_Found,
                     All_Hand_Print_Found,
                     FlappyDisk_Found,
                     FloppyDiskFounded,
                     Call_With_Mother_On_FloppyDisk,
                     Scary_Boy_Ended,
                     First_Guarding_Room_Passed,
                     ParkDoor_Opened});
    // This key holds text, which FoundObjects::start copies into the panel, so its seed is kNoHint
    // and not 0.
    save.set(Target_Help, kNoHint);
    writeZero(save, {SecondGem_Death_Number, ThirdGem_Death_Number, Elevator_Target_Help,
                     Elevator_Password_Target_Help, Mirror_Password_Target_Help, Falling_Thing,
                     ClosetInGuardingRoom_Opened});
}

} // namespace umbra
