#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Watches the cable counter every frame; when it reads exactly 5 it marks the puzzle solved, plays the
// closing timeline and hides its own object, which ends the watching.
class All_Cables_Fixed : public Script {
public:
    ObjectRef All_Cables_Fixed_Code;
    ObjectRef End_Cables_Puzzle_Timeline;

    void update() override;

    static void describe(ClassBuilder<All_Cables_Fixed>& b) {
        b.UMBRA_FIELD(All_Cables_Fixed_Code).UMBRA_FIELD(End_Cables_Puzzle_Timeline);
    }
};

} // namespace umbra
