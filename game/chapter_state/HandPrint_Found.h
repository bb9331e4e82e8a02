#pragma once

#include "engine/core/Refs.h"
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
};

} // namespace umbra
