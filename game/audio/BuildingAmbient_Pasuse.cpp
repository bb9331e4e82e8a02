/*
 * Drives the shared BuidlingAmbient_1_Sound player from another object, once at start or through
 * the two bound methods.
 */
#include "game/audio/BuildingAmbient_Pasuse.h"

#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BuildingAmbient_Pasuse::start() {
    // A Set_Sound other than 0 or 1 leaves the player as it is.
    if (Set_Sound == 0) Pause_ambient();
    if (Set_Sound == 1) UnPause_ambient();
}

void BuildingAmbient_Pasuse::Pause_ambient() {
    pausePlayer<BuidlingAmbient_1_Sound>(game());
}

void BuildingAmbient_Pasuse::UnPause_ambient() {
    resumePlayer<BuidlingAmbient_1_Sound>(game());
}

} // namespace umbra
