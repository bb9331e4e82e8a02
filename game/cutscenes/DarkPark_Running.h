#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

namespace umbra {

// The chase through the dark park: the chase timeline takes over 8.2 s in, and 85 s in the game moves
// on to the next scene whatever the player did.
class DarkPark_Running : public Script {
public:
    ObjectRef TimeLine_Running;
    ObjectRef TimeLine_Before_Running;
    ComponentRef<Slider> Slider_Jumping_1;

    void start() override;
    void Start_Run();
    void Next_Level();

    static void describe(ClassBuilder<DarkPark_Running>& b) {
        b.UMBRA_FIELD(TimeLine_Running)
            .UMBRA_FIELD(TimeLine_Before_Running)
            .UMBRA_FIELD(Slider_Jumping_1)
            .UMBRA_DELAYED(Start_Run)
            .UMBRA_DELAYED(Next_Level);
    }
};

} // namespace umbra
