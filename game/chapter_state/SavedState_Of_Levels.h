#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Script.h"
#include "game/chapter_state/FoundObjects.h"

#include <vector>

namespace umbra {

// Rebuilds a chapter scene (and the chapter menu) from the saved story keys when the scene starts.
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

    // Applies "Graphic_Quality" to the cameras and the low-graphics objects.
    void Change_Graphics();
};

} // namespace umbra
