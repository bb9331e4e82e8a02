/*
 * Reloads the running scene at start by its own index.
 */
#include "game/cutscenes/DarkPark_36_Captured_Darvik.h"

#include "engine/core/Game.h"

namespace umbra {

void DarkPark_36_Captured_Darvik::start() {
    game().loadScene(game().currentSceneIndex());
}

} // namespace umbra
