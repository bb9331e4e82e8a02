#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Plays the building's second ambience from its beginning (Ambient_Play 1), or pauses it (0), when its
// object becomes active. The only script that restarts a track.
class Scary_Ambient_Play : public Script {
public:
    int Ambient_Play = 1;

    void start() override;

    static void describe(ClassBuilder<Scary_Ambient_Play>& b) { b.UMBRA_FIELD(Ambient_Play); }
};

} // namespace umbra
