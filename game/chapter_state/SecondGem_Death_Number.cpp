/*
 * Writes the saved death count into the text object in start(), or does nothing when there is no
 * text.
 */
#include "game/chapter_state/SecondGem_Death_Number.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

#include <string>

namespace umbra {

void SecondGem_Death_Number::start() {
    if (Text* text = Death_Number_Text.get())
        text->text = std::to_string(SavedState(game().store()).get(keys::SecondGem_Death_Number));
}

} // namespace umbra
