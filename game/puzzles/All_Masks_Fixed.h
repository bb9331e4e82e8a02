#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Watches the mask counter every frame; when it reads exactly 5 it marks the puzzle solved, plays the
// closing timeline and hides its own object, which ends the watching.
class All_Masks_Fixed : public Script {
public:
    ObjectRef All_Masks_Fixed_Code;
    ObjectRef End_Masks_Puzzle_Timeline;

    void update() override;

    static void describe(ClassBuilder<All_Masks_Fixed>& b) {
        b.UMBRA_FIELD(All_Masks_Fixed_Code).UMBRA_FIELD(End_Masks_Puzzle_Timeline);
    }
};

} // namespace umbra
