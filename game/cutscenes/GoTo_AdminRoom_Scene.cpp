/*
 * Loads scene 27 as soon as the script starts, saving nothing.
 */
#include "game/cutscenes/GoTo_AdminRoom_Scene.h"

#include "engine/core/Game.h"

namespace umbra {

void GoTo_AdminRoom_Scene::start() {
    game().loadScene(27);
}

} // namespace umbra
