/*
 * Stores 1 under PhoneBooth_End in the saved state at start.
 */
#include "game/cutscenes/Phone_Booth_End.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void Phone_Booth_End::start() {
    SavedState(game().store()).set(keys::PhoneBooth_End, 1);
}

} // namespace umbra
