/*
 * Sets the target frame rate once, when the script starts.
 */
#include "game/menus/Set_120_Fps.h"

#include "engine/core/Game.h"

namespace umbra {

void Set_120_Fps::start() {
    game().setTargetFrameRate(kFrameRate);
}

} // namespace umbra
