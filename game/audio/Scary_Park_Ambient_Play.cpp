#include "game/audio/Scary_Park_Ambient_Play.h"

#include "game/audio/BGmusic_lvl_1_Creepy.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/PersistentPlayer.h"

namespace umbra {

void Scary_Park_Ambient_Play::start() {
    if (Ambient_Play == 1) {
        resumePlayer<BGmusic_lvl_1_Mountain>(game());
        resumePlayer<BGmusic_lvl_1_Creepy>(game());
    }
    if (Ambient_Play == 0) {
        pausePlayer<BGmusic_lvl_1_Mountain>(game());
        pausePlayer<BGmusic_lvl_1_Creepy>(game());
    }
}

} // namespace umbra
