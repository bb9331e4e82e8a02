#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

// The found-objects panel starts chapter three empty.
void scene14Rules(SceneRules& r) {
    r.write(ButtonStatus0, kEmptySlot).write(ButtonStatus1, kEmptySlot);
    r.write(ButtonStatus2, kEmptySlot).write(ButtonStatus3, kEmptySlot);
}

// The building seen from outside.
void scene15Rules(SceneRules& r) {
    if (r.is(Server_On, 1)) r.hide(B(0)).show(A(0));
}

// Room 1: the hero stands at the door he came through, from the information room or the server room.
void scene17Rules(SceneRules& r) {
    r.resume<BuidlingAmbient_1_Sound>();
    if (r.is(InformationRoom_To_Room1, 1))
        r.hide(A(0), A(1)).show(A(2), A(3), A(4)).heroTo({-407.3f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    else if (r.is(ServerRoom_To_Room1, 1))
        r.hide(A(0), A(1)).show(A(2), A(3), A(4)).heroTo({-546, kBuildingFloor, 0}).heroScale(kFacingRight);
}

// The information room. Arriving from Room 1 leaves the hero at the scene's own start position.
void scene18Rules(SceneRules& r) {
    if (r.is(Puzzle_Cables_Sloved, 1)) r.hide(B(3)).show(A(5));
    if (r.is(GuardingSystem_Password_Found, 1)) r.hide(A(4));
    if (r.is(CameraRoom_CardReader_Enable, 1)) r.hide(B(2)).show(A(3));
    if (r.is(Desk_Drawer_Opened, 1)) r.hide(A(0)).show(A(1));
    if (r.is(Information_Room_System_On, 1)) r.hide(B(0)).show(B(1));
    if (r.is(Information_Room_System_On, 0)) r.hide(B(1)).show(B(0));
    if (r.is(CardRank2Founded, 1)) r.hide(A(0)).show(A(1)).hide(A(2));
    if (r.is(InformationStaircase_To_InformationRoom, 1))
        r.heroTo({-396.4f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    if (r.is(Hand_Print_4_Found, 1)) r.hide(B(4));
}

void scene19Rules(SceneRules& r) {
    r.resume<BuidlingAmbient_1_Sound>();
    if (r.is(ExitFromRestRoom, 1))
        r.heroTo({-388.8f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    else if (r.is(ExitFromInformationStaircase, 1))
        r.heroTo({-416.2f, kBuildingFloor, 1});
}

// The information staircase.
void scene20Rules(SceneRules& r) {
    if (r.is(ExitFromRestRoom, 1) || r.is(GuardingStaircase_To_InformationStaircase, 1))
        r.heroTo({-362.9f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    else if (r.is(InformationRoom_To_InformationStaircase, 1))
        r.heroTo({-386.9f, kBuildingFloor, 0});
    if (r.is(Chapter3_Selected, 1)) r.hide(B(0));
}

// The guarding staircase.
void scene21Rules(SceneRules& r) {
    if (r.is(Hand_Print_5_Found, 1)) r.hide(B(0));
    if (r.is(ExitFromGurdingRoom, 1))
        r.heroTo({-388.6f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    else if (r.is(InformationStaircase_To_GuardingStaircase, 1))
        r.heroTo({-416.2f, kBuildingFloor, 0});
}

// The rest room.
void scene22Rules(SceneRules& r) {
    r.pause<BuidlingAmbient_1_Sound>();
    if (r.is(Puzzle_Book_Sloved, 1)) r.show(A(2));
    if (r.is(CrowbarFounded, 1)) r.hide(A(0));
    if (r.is(RestRoomKeyFounded, 1)) r.hide(A(1));
    if (r.is(Chapter3_Selected, 1)) r.hide(A(0), A(1));
    if (r.key(FloppyDiskFounded) != 1 && r.is(All_Hand_Print_Found, 1)) r.show(A(3));
}

namespace {

// The falling-thing stage of the guarding room. Each value is tested against the key as stored at that
// moment, so stage 2 settles into stage 3 and the stage-3 row applies in the same pass.
void fallingThingStage(SceneRules& r) {
    if (r.is(Falling_Thing, 0)) r.show(A(5)).pause<BuidlingAmbient_1_Sound>();
    if (r.is(Falling_Thing, 1)) r.show(A(6)).hide(B(8)).pause<BuidlingAmbient_1_Sound>();
    if (r.is(Falling_Thing, 2))
        r.resume<BuidlingAmbient_1_Sound>()
            .show(B(8))
            .write(Falling_Thing, 3)
            .hide(FL(0))
            .show(A(7), A(8))
            .hide(B(5), B(7))
            .heroTo({-853, kBuildingFloor, 0})
            .heroScale(kFacingRight);
    if (r.is(Falling_Thing, 3)) r.show(A(7)).hide(B(5));
}

} // namespace

// The guarding room. Entered from the chapter-four choice it comes up finished, and its other rows
// do not run.
void scene23Rules(SceneRules& r) {
    r.trace(Hand_Print_3_Found).resume<BuidlingAmbient_1_Sound>();
    if (r.is(First_Guarding_Room_Passed, 1)) r.hide(B(6));
    if (r.is(Puzzle_Book_Sloved, 1)) fallingThingStage(r);
    if (r.is(Chapter3_Selected, 1)) {
        r.hide(B(0)).show(B(1)).hide(A(0), A(1)).show(A(2));
        r.heroTo({-901, kBuildingFloor, 0}).heroScale(kFacingRight).hide(B(6));
        fallingThingStage(r);
        return;
    }
    if (r.is(Guarding_Room_System_On, 1)) {
        r.hide(B(0)).show(B(1));
        if (r.is(GuardingSystem_Password_Found, 1)) {
            r.hide(B(1)).show(B(3));
            if (r.is(GuardingSystem_Password_Entered, 1)) r.hide(B(3)).show(A(4));
        }
    }
    if (r.is(Guarding_Room_System_On, 0)) r.show(B(0)).hide(B(1));
    if (r.is(ClosetInGuardingRoom_Opened, 1)) {
        r.hide(A(0));
        if (r.is(CardRank3Founded, 1)) r.hide(A(1));
        r.show(A(2));
    }
    if (r.is(CameraRoom_CardReader_Enable, 1)) r.hide(B(2)).show(A(3));
    if (r.is(CameraRoom_To_GuardingRoom, 1))
        r.heroTo({-901, kBuildingFloor, 0}).heroScale(kFacingRight);
    else if (r.is(GuardingStaircase_To_GuardingRoom, 1))
        r.heroTo({-394.8f, kBuildingFloor, 0}).heroScale(kFacingLeft);
    if (r.is(Hand_Print_3_Found, 1)) r.hide(B(4));
}

// The server room. A9 shows only on the first start with the server on.
void scene24Rules(SceneRules& r) {
    r.pause<BuidlingAmbient_2_Sound>().trace(Server_On).pause<BuidlingAmbient_1_Sound>();
    if (r.is(Server_On, 0)) r.show(B(0)).hide(B(1), B(2), B(3), B(4), B(5), B(6), B(7)).show(B(8)).hide(A(9));
    if (r.is(Server_On, 1)) {
        if (r.is(Server_AfterRunning_Position, 0)) r.show(A(9));
        if (r.is(Server_AfterRunning_Position, 1)) r.hide(A(9));
        r.hide(B(0)).show(A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7)).hide(A(8));
        r.write(Server_AfterRunning_Position, 1);
    }
}

// The camera room.
void scene25Rules(SceneRules& r) {
    if (r.is(CameraRoom_After_ControllRoom_Position, 1))
        r.heroTo({-542.4f, kBuildingFloor, 0}).heroScale(kFacingRight);
    if (r.is(ElevatorButton_Touched, 1)) r.show(A(1), A(2));
    if (r.is(Puzzle_Book_Sloved, 1))
        r.hide(A(1), A(2)).show(A(3)).hide(A(4)).show(A(5)).hide(A(6)).hide(B(6), B(7)).show(A(10));
    if (r.is(Camera_Room_System_On, 1)) {
        r.hide(B(0)).show(B(1));
        if (r.is(Puzzle_Book_Sloved, 1)) r.show(A(0));
    }
    if (r.is(Camera_Room_System_On, 0)) r.hide(B(1)).show(B(0));
    if (r.is(ControllRoom_CardReader_Enable, 1)) r.hide(B(2)).show(B(3));
    if (r.is(Puzzle_Book_Sloved, 0) && r.is(Zorev_Video_End, 1))
        r.heroTo({-470, kBuildingFloor, 0}).show(A(7)).hide(B(4), B(5)).show(A(8), A(9)).hide(B(6));
    if (r.is(Hand_Print_1_Found, 1)) r.hide(B(8));
}

// The control room.
void scene26Rules(SceneRules& r) {
    if (r.is(Controll_Room_System_On, 0)) r.show(B(0)).hide(A(0));
    if (r.is(Controll_Room_System_On, 1)) {
        r.hide(B(0)).show(A(0));
        if (r.is(Puzzle_Cables_Sloved, 1)) r.hide(A(0)).show(A(1));
    }
    if (r.is(Hand_Print_2_Found, 1)) r.hide(B(1));
}

} // namespace umbra
