/*
 * The first copy to awake becomes the shared player; later copies are muted.
 */
#include "game/audio/ZorevVideo_BG_Music.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void ZorevVideo_BG_Music::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
