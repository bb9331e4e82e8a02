/*
 * Queues two delayed calls at start: a swap of timelines, then a save and a scene change.
 */
#include "game/cutscenes/DarkPark_Running.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void DarkPark_Running::start() {
    UMBRA_INVOKE(Start_Run, 8.2);
    // Counted from start, not from the swap, so the running timeline gets 76.8 s.
    UMBRA_INVOKE(Next_Level, 85);
}

void DarkPark_Running::Start_Run() {
    TimeLine_Before_Running.hide();
    TimeLine_Running.show();
}

void DarkPark_Running::Next_Level() {
    const int next = game().currentSceneIndex() + 1;
    SavedState(game().store()).set(keys::LevelSave, next);
    game().loadScene(next);
}

} // namespace umbra
