/*
 * Registers the first copy as the shared player and mutes later copies.
 */
#include "game/audio/BuidlingAmbient_2_Sound.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BuidlingAmbient_2_Sound::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
