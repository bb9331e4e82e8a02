#include "engine/core/Game.h"
#include "game/chapter_state/ObjectiveHints.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

namespace {

void setFlag(Game& game, keys::IntKey key) {
    SavedState(game.store()).set(key, 1);
}

// Shows a hint object the first time its story moment comes in a chapter, however often it repeats.
void showHintOnce(SavedState_Of_Levels& self, keys::IntKey shown, int after) {
    SavedState save(self.game().store());
    if (save.get(shown) == 1) return;
    save.set(shown, 1);
    if (const ObjectRef* o = sceneElement(self.AfterAction, after, self)) o->show();
}

} // namespace

// The found handle points the player at the dried-up well; A6 follows 3 s later.
void SavedState_Of_Levels::HandelFounded_Set() {
    SavedState save(game().store());
    save.set(keys::HandelFounded, 1);
    save.set(keys::Target_Help, wellHint());
    showObjectiveHint(FoundObject_Code, wellHint());
    After_Action_Target = 6;
    UMBRA_INVOKE(After_Action_Enable, 3);
}

void SavedState_Of_Levels::LighterFounded_Set() {
    setFlag(game(), keys::LighterFounded);
}

void SavedState_Of_Levels::FenceKeyFounded_Set() {
    setFlag(game(), keys::FenceKeyFounded);
}

// Writes no key: A7 comes back after a reload only through the scene's own rows.
void SavedState_Of_Levels::CircleSymbol_Founded_Set() {
    After_Action_Target = 7;
    UMBRA_INVOKE(After_Action_Enable, 3);
}

void SavedState_Of_Levels::CameraRoomDoor_Enable() {
    setFlag(game(), keys::CameraRoom_CardReader_Enable);
}

void SavedState_Of_Levels::GuardingSystem_Password() {
    setFlag(game(), keys::GuardingSystem_Password_Found);
}

// Opening the control-room reader also marks the guarding-system password as entered.
void SavedState_Of_Levels::ControllRoomDoor_Enable() {
    setFlag(game(), keys::ControllRoom_CardReader_Enable);
    setFlag(game(), keys::GuardingSystem_Password_Entered);
}

void SavedState_Of_Levels::ElevatorButton_Pushed() {
    setFlag(game(), keys::ElevatorButton_Touched);
}

void SavedState_Of_Levels::Server_Turning_On() {
    setFlag(game(), keys::Server_On);
}

void SavedState_Of_Levels::Zorev_Video_End_Save() {
    setFlag(game(), keys::Zorev_Video_End);
}

void SavedState_Of_Levels::Yelva_Mask_Save() {
    setFlag(game(), keys::Yelva_Mask_Found);
}

void SavedState_Of_Levels::Pottery_Paper_Save() {
    setFlag(game(), keys::Pottery_Paper_Found);
}

// Writes 0: the park's phone-booth objects come back at its next start.
void SavedState_Of_Levels::Phone_Booth_Save() {
    SavedState(game().store()).set(keys::PhoneBooth_End, 0);
}

void SavedState_Of_Levels::FlappyDisk_Save() {
    setFlag(game(), keys::FlappyDisk_Found);
}

void SavedState_Of_Levels::Elevator_Target_Help_Save() {
    showHintOnce(*this, keys::Elevator_Target_Help, 6);
}

void SavedState_Of_Levels::Elevator_Password_Target_Help_Save() {
    showHintOnce(*this, keys::Elevator_Password_Target_Help, 7);
}

void SavedState_Of_Levels::Mirror_Target_Help_Save() {
    showHintOnce(*this, keys::Mirror_Password_Target_Help, 11);
}

} // namespace umbra
