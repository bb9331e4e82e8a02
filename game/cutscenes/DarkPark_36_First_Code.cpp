/*
 * Sets the target frame rate once, when the script starts.
 */
#include "game/cutscenes/DarkPark_36_First_Code.h"

#include "engine/core/Game.h"

namespace umbra {

void DarkPark_36_First_Code::start() {
    game().setTargetFrameRate(60);
}

} // namespace umbra
