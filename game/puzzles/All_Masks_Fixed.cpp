/*
 * Polls the stored mask counter each frame and closes the puzzle once the count is reached.
 */
#include "game/puzzles/All_Masks_Fixed.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void All_Masks_Fixed::update() {
    SavedState save(game().store());
    if (save.get(keys::Puzzle_Masks_Fixed_Number) != 5) return;
    End_Masks_Puzzle_Timeline.show();
    save.set(keys::Puzzle_Masks_Sloved, 1);
    All_Masks_Fixed_Code.hide();
}

} // namespace umbra
