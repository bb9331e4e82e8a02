#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Plays the building's second ambience from its beginning (Ambient_Play 1), or pauses it (0), when its
// object becomes active. The only script that restarts a track.
class Scary_Ambient_Play : public Script {
public:
    int Ambient_Play = 1;

    void start() override;
};

} // namespace umbra
