#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Watches the book counter every frame; when it reads exactly 4 it marks the puzzle solved, plays the
// closing timeline and hides its own object, which ends the watching.
class All_Books_Fixed : public Script {
public:
    ObjectRef All_Books_Fixed_Code;
    ObjectRef End_Books_Puzzle_Timeline;

    void update() override;

    static void describe(ClassBuilder<All_Books_Fixed>& b) {
        b.UMBRA_FIELD(All_Books_Fixed_Code).UMBRA_FIELD(End_Books_Puzzle_Timeline);
    }
};

} // namespace umbra
