#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The end of chapter one in the park: Continue opens scene 6 from now on; the scene's own cue loads it.
class End_Of_Level1_Park : public Script {
public:
    void start() override;
    void NextLevel();
};

} // namespace umbra
