/*
 * Writes the scene's This_Level_Number to LevelSave at start, replacing the value stored before.
 */
#include "game/chapter_state/Fallen_In_Sea_LevelSave.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void Fallen_In_Sea_LevelSave::start() {
    SavedState(game().store()).set(keys::LevelSave, This_Level_Number);
}

} // namespace umbra
