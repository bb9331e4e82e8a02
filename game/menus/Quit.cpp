/*
 * Ends the game by passing the quit request on to the engine.
 */
#include "game/menus/Quit.h"

#include "engine/core/Game.h"

namespace umbra {

void Quit::QuitTheGame() {
    game().quit();
}

} // namespace umbra
