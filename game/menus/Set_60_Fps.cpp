/*
 * Sets the target frame rate once, when the script starts.
 */
#include "game/menus/Set_60_Fps.h"

#include "engine/core/Game.h"

namespace umbra {

void Set_60_Fps::start() {
    game().setTargetFrameRate(kFrameRate);
}

} // namespace umbra
