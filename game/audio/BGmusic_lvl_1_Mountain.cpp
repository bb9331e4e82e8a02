/*
 * Whichever copy awakes first stays the shared player; later ones are muted.
 */
#include "game/audio/BGmusic_lvl_1_Mountain.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BGmusic_lvl_1_Mountain::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
