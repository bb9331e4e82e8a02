/*
 * Copies one hint string to the saved state and to the panel, then switches its own object off
 * after a delay.
 */
#include "game/chapter_state/Game_Target_Text.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/ObjectiveHints.h"
#include "game/chapter_state/SceneArray.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

void Game_Target_Text::start() {
    // Saving does not depend on the panel: with an empty reference the hint is stored but not
    // shown.
    SavedState(game().store()).set(keys::Target_Help, Target_Text_String);
    showObjectiveHint(FoundObject_Code, Target_Text_String);
    log().debug(fmt::format("{} : {}", keys::Target_Help.name, Target_Text_String));
    if (Text* text = Target_Text.get())
        log().debug(fmt::format("{} : {}", sceneFieldName(*this, &Target_Text), text->text));
    UMBRA_INVOKE(DisActive_Object, 4);
}

void Game_Target_Text::DisActive_Object() {
    gameObject().setActive(false);
}

} // namespace umbra
