#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Resumes the mountain and creepy music (Ambient_Play 1), or pauses only the creepy music (0) and lets
// the mountain music go on, when its object becomes active.
class Scary_Park_Ambient_Play_3 : public Script {
public:
    int Ambient_Play = 1;

    void start() override;
};

} // namespace umbra
