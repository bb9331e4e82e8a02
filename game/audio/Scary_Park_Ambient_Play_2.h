#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Resumes (Ambient_Play 1) or pauses (0) the mountain and creepy music of chapter one when its object
// becomes active.
class Scary_Park_Ambient_Play_2 : public Script {
public:
    int Ambient_Play = 1;

    void start() override;
};

} // namespace umbra
