/*
 * Loads the scene named by its fields after a delay.
 */
#include "game/cutscenes/Go_To_Target_Scene.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

namespace {
constexpr int kMansion = 40;
}

void Go_To_Target_Scene::start() {
    UMBRA_INVOKE(Show_Cutscene, Target_Delay);
    // Written at start without waiting for the delay; target 40 with Game_Over 0 leaves the flag
    // alone.
    if (Target_Level_Number == kMansion && Game_Over == 1.0f)
        SavedState(game().store()).set(keys::Mansion2_GameOver, 1);
}

void Go_To_Target_Scene::Show_Cutscene() {
    game().loadScene(Target_Level_Number);
}

} // namespace umbra
