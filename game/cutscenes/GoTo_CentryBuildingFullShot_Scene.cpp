/*
 * Loads scene 15 as soon as the script starts, saving nothing.
 */
#include "game/cutscenes/GoTo_CentryBuildingFullShot_Scene.h"

#include "engine/core/Game.h"

namespace umbra {

void GoTo_CentryBuildingFullShot_Scene::start() {
    game().loadScene(15);
}

} // namespace umbra
