/*
 * The first copy to awake outlives scene loads; later copies are muted.
 */
#include "game/audio/BGmusic_lvl_1_Creepy.h"

#include "game/audio/PersistentPlayer.h"

namespace umbra {

void BGmusic_lvl_1_Creepy::awake() {
    becomeInstanceOrFallSilent(*this);
}

} // namespace umbra
