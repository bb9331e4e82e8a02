/*
 * Holds the one body behind the three park ambience scripts, whose start steps differ only in the
 * ParkPause they pass.
 */
#include "game/audio/Scary_Park_Ambient_Play.h"

#include "game/audio/BGmusic_lvl_1_Creepy.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/PersistentPlayer.h"

namespace umbra {

void playParkAmbience(Game& game, int ambientPlay, ParkPause pause) {
    // Resuming ignores pause: both tracks go on, even for CreepyOnly.
    if (ambientPlay == 1) {
        resumePlayer<BGmusic_lvl_1_Mountain>(game);
        resumePlayer<BGmusic_lvl_1_Creepy>(game);
    }
    if (ambientPlay == 0) {
        if (pause == ParkPause::MountainAndCreepy) pausePlayer<BGmusic_lvl_1_Mountain>(game);
        pausePlayer<BGmusic_lvl_1_Creepy>(game);
    }
}

} // namespace umbra
