/*
 * Claims the shared instance on awake; a later copy gets volume 0.
 */
#include "game/audio/BGmusic.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BGmusic::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
