/*
 * Shows one timeline after a delay picked from a saved flag.
 */
#include "game/cutscenes/Belor_Timeline.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void Belor_Timeline::start() {
    // Read once, so a loss recorded later counts only at the next start.
    const bool lostHereBefore = SavedState(game().store()).get(keys::Mansion2_GameOver) == 1;
    UMBRA_INVOKE(Belor_Open, lostHereBefore ? 10 : 60);
}

void Belor_Timeline::Belor_Open() {
    Belor_Open_Timeline.show();
}

} // namespace umbra
