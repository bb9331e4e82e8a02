/*
 * Sets the global time scale to 1 when the script starts.
 */
#include "game/cutscenes/NormalMotion_Zorev_Video.h"

#include "engine/core/Game.h"

namespace umbra {

void NormalMotion_Zorev_Video::start() {
    game().setTimeScale(1);
}

} // namespace umbra
