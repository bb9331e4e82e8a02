/*
 * Loads the next scene, or skips one when the saved level is 3 or more.
 */
#include "game/menus/FirstSceneIF.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void FirstSceneIF::start() {
    SavedState save(game().store());
    LevelSave = save.get(keys::LevelSave, 0);
    int here = game().currentSceneIndex();
    game().loadScene(save.get(keys::LevelSave) > 2 ? here + 2 : here + 1);
}

} // namespace umbra
