#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/ExecutionOrder.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/chapter_state/SceneRuleTables.h"

#include <cstddef>
#include <vector>

namespace umbra {

// Rebuilds a chapter scene (and the chapter menu) from the saved story keys when the scene starts. It
// also owns the chapter entry save and the setters that scenes bind to the moments of the story.
class SavedState_Of_Levels : public Script {
public:
    std::vector<ObjectRef> BeforeAction;
    std::vector<ObjectRef> AfterAction;
    ObjectRef DarvikCharacter;
    int SceneInBuildNumber = 0;
    std::vector<ObjectRef> Subs;
    int FirstLoading_Enable = 1;
    std::vector<ObjectRef> FirstLoading;
    ComponentRef<FoundObjects> FoundObject_Code;
    std::vector<ObjectRef> Cameras;
    std::vector<ObjectRef> Low_Graphic_Objects;
    int Chapter_Number_Save = 0;
    int After_Action_Target = 0;

    // The entry-save decision runs in the creation step, so that it sees "LevelSave" before the hero's
    // start step writes the scene's number into it.
    void awake() override;
    // Graphics, loading covers, the scene's rule table and the subtitles. The restoration starts right
    // after the hero, so its rules hide before-objects before their own scripts start.
    void start() override;

    // Shows AfterAction[After_Action_Target].
    void After_Action_Enable();
    // The chapter entry save: every story key back to its seed value.
    void First_Save_Game();
    // Applies "Graphic_Quality" to the cameras and the low-graphics objects.
    void Change_Graphics();
    // Graphics levels 0 to kGraphicsLevels - 1, the values "Graphic_Quality" can take.
    static constexpr std::size_t kGraphicsLevels = 3;

    // Story-flag setters, bound in the scenes to the moments their names describe.
    void HandelFounded_Set();
    void LighterFounded_Set();
    void FenceKeyFounded_Set();
    void CircleSymbol_Founded_Set();
    void CameraRoomDoor_Enable();
    void GuardingSystem_Password();
    void ControllRoomDoor_Enable();
    void ElevatorButton_Pushed();
    void Server_Turning_On();
    void Zorev_Video_End_Save();
    void Yelva_Mask_Save();
    void Pottery_Paper_Save();
    void Phone_Booth_Save();
    void FlappyDisk_Save();
    // Hints shown at most once per chapter entry.
    void Elevator_Target_Help_Save();
    void Elevator_Password_Target_Help_Save();
    void Mirror_Target_Help_Save();

    static void describe(ClassBuilder<SavedState_Of_Levels>& b) {
        b.UMBRA_FIELD(BeforeAction)
            .UMBRA_FIELD(AfterAction)
            .UMBRA_FIELD(DarvikCharacter)
            .UMBRA_FIELD(SceneInBuildNumber)
            .UMBRA_FIELD(Subs)
            .UMBRA_FIELD(FirstLoading_Enable)
            .UMBRA_FIELD(FirstLoading)
            .UMBRA_FIELD(FoundObject_Code)
            .UMBRA_FIELD(Cameras)
            .UMBRA_FIELD(Low_Graphic_Objects)
            .UMBRA_FIELD(Chapter_Number_Save)
            .UMBRA_FIELD(After_Action_Target)
            .UMBRA_METHOD(After_Action_Enable)
            .UMBRA_METHOD(First_Save_Game)
            .UMBRA_METHOD(Change_Graphics)
            .UMBRA_METHOD(HandelFounded_Set)
            .UMBRA_METHOD(LighterFounded_Set)
            .UMBRA_METHOD(FenceKeyFounded_Set)
            .UMBRA_METHOD(CircleSymbol_Founded_Set)
            .UMBRA_METHOD(CameraRoomDoor_Enable)
            .UMBRA_METHOD(GuardingSystem_Password)
            .UMBRA_METHOD(ControllRoomDoor_Enable)
            .UMBRA_METHOD(ElevatorButton_Pushed)
            .UMBRA_METHOD(Server_Turning_On)
            .UMBRA_METHOD(Zorev_Video_End_Save)
            .UMBRA_METHOD(Yelva_Mask_Save)
            .UMBRA_METHOD(Pottery_Paper_Save)
            .UMBRA_METHOD(Phone_Booth_Save)
            .UMBRA_METHOD(FlappyDisk_Save)
            .UMBRA_METHOD(Elevator_Target_Help_Save)
            .UMBRA_METHOD(Elevator_Password_Target_Help_Save)
            .UMBRA_METHOD(Mirror_Target_Help_Save)
            // Right after the hero, the loading overlay and the menu, and before every other script, so
            // that its rules hide before-objects before their own scripts start.
            .order(order::kRestoration)
            .validate(&ruleArrayProblem);
    }
};

} // namespace umbra
