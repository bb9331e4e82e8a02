/*
 * Slows game time to a thousandth as soon as the script starts.
 */
#include "game/cutscenes/Time_Stop.h"

#include "engine/core/Game.h"

namespace umbra {

void Time_Stop::start() {
    game().setTimeScale(0.001);
}

} // namespace umbra
