/*
 * The first copy's root object survives loads; later copies fall silent.
 */
#include "game/audio/BuidlingAmbient_1_Sound.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BuidlingAmbient_1_Sound::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
