/*
 * Saves a fixed scene number at start and loads that scene when NextLevel is called.
 */
#include "game/cutscenes/End_Of_Level1_Park.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

namespace {
// Shared by the save and the load, so they cannot drift apart.
constexpr int kEndOfChapterOne = 6;
}

void End_Of_Level1_Park::start() {
    SavedState(game().store()).set(keys::LevelSave, kEndOfChapterOne);
}

void End_Of_Level1_Park::NextLevel() {
    game().loadScene(kEndOfChapterOne);
}

} // namespace umbra
