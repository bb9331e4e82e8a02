/*
 * Loads scene 27 as soon as the script starts, saving nothing.
 */
#include "game/cutscenes/GoTo_Zorev_FirstScene.h"

#include "engine/core/Game.h"

namespace umbra {

void GoTo_Zorev_FirstScene::start() {
    game().loadScene(27);
}

} // namespace umbra
