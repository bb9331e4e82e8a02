/*
 * Loads scene 24 as soon as the script starts, saving nothing.
 */
#include "game/cutscenes/GoTo_ServerRoom_Scene.h"

#include "engine/core/Game.h"

namespace umbra {

void GoTo_ServerRoom_Scene::start() {
    game().loadScene(24);
}

} // namespace umbra
