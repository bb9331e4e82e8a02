/*
 * Loads the scene one index after the current one, at start.
 */
#include "game/cutscenes/DarkPark_36_Kicked_Darvik.h"

#include "engine/core/Game.h"

namespace umbra {

void DarkPark_36_Kicked_Darvik::start() {
    game().loadScene(game().currentSceneIndex() + 1);
}

} // namespace umbra
