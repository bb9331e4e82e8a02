/*
 * Restarts or pauses the shared BuidlingAmbient_2_Sound player once, at start.
 */
#include "game/audio/Scary_Ambient_Play.h"

#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "game/audio/PersistentPlayer.h"

namespace umbra {

void Scary_Ambient_Play::start() {
    // Values other than 1 and 0 do nothing.
    if (Ambient_Play == 1) playPlayerFromStart<BuidlingAmbient_2_Sound>(game());
    if (Ambient_Play == 0) pausePlayer<BuidlingAmbient_2_Sound>(game());
}

} // namespace umbra
