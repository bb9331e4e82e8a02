/*
 * Slows time to a tenth at start, with a sound if set.
 */
#include "game/cutscenes/Slowmotion_Zorev_Video.h"

#include "engine/core/Game.h"

namespace umbra {

void Slowmotion_Zorev_Video::start() {
    game().setTimeScale(0.1);
    if (AudioSource* sound = SlowMotion_Audio.get()) sound->play();
}

} // namespace umbra
