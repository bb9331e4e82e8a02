#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

namespace umbra {

// The five hand prints of the building: each pick-up saves its print and raises the count.
class HandPrint_Found : public Script {
public:
    ObjectRef HandPrint_Text_Canvas;
    ComponentRef<Text> HandPrint_Number;
    ObjectRef HandPrint_Found_Animation;

    void Hand_Print_Save(int Hand_Print_Number);
    // Run only as its own delayed calls.
    void HandPrint_Animation_Show();
    void HandPrint_Canvas_Show();

    static void describe(ClassBuilder<HandPrint_Found>& b) {
        b.UMBRA_FIELD(HandPrint_Text_Canvas)
            .UMBRA_FIELD(HandPrint_Number)
            .UMBRA_FIELD(HandPrint_Found_Animation)
            .UMBRA_METHOD(Hand_Print_Save)
            .UMBRA_DELAYED(HandPrint_Animation_Show)
            .UMBRA_DELAYED(HandPrint_Canvas_Show);
    }
};

} // namespace umbra
