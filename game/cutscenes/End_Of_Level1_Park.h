#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// The end of chapter one in the park: Continue opens scene 6 from now on; the scene's own cue loads it.
class End_Of_Level1_Park : public Script {
public:
    void start() override;
    void NextLevel();

    static void describe(ClassBuilder<End_Of_Level1_Park>& b) { b.UMBRA_METHOD(NextLevel); }
};

} // namespace umbra
