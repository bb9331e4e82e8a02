/*
 * Loads scene 38 as soon as the script starts, saving nothing.
 */
#include "game/cutscenes/GoTo_MirrorInDark_Scene.h"

#include "engine/core/Game.h"

namespace umbra {

void GoTo_MirrorInDark_Scene::start() {
    game().loadScene(38);
}

} // namespace umbra
