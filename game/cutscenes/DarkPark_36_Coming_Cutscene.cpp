/*
 * Stores the following scene's index as LevelSave, then loads that scene, both from one computed
 * number.
 */
#include "game/cutscenes/DarkPark_36_Coming_Cutscene.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void DarkPark_36_Coming_Cutscene::start() {
    const int next = game().currentSceneIndex() + 1;
    SavedState(game().store()).set(keys::LevelSave, next);
    game().loadScene(next);
}

} // namespace umbra
