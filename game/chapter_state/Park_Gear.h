#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/chapter_state/FoundObjects.h"

#include <vector>

namespace umbra {

// The gear that opens the park door in chapter one.
class Park_Gear : public Script {
public:
    // 1 while the gear is at its place.
    int Canvas_Set = 0;
    std::vector<ObjectRef> Most_Show;
    std::vector<ObjectRef> Most_Hide;
    ComponentRef<FrameAnimator> WrongButtonSelect;
    ComponentRef<FoundObjects> FoundObject;

    void Gear_Set_Place(int set);
    void Gear_Button_Push();
    // Records the open park door and points the player into the park.
    void Gear_Set_Place_Save();

    static void describe(ClassBuilder<Park_Gear>& b) {
        b.UMBRA_FIELD(Canvas_Set)
            .UMBRA_FIELD(Most_Show)
            .UMBRA_FIELD(Most_Hide)
            .UMBRA_FIELD(WrongButtonSelect)
            .UMBRA_FIELD(FoundObject)
            .UMBRA_METHOD(Gear_Set_Place)
            .UMBRA_METHOD(Gear_Button_Push)
            .UMBRA_METHOD(Gear_Set_Place_Save);
    }
};

} // namespace umbra
