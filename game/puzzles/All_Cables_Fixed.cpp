/*
 * Polls the stored cable counter, the same key the cable pieces hand to placePiece, and closes the
 * puzzle.
 */
#include "game/puzzles/All_Cables_Fixed.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void All_Cables_Fixed::update() {
    SavedState save(game().store());
    if (save.get(keys::Puzzle_Cables_Fixed_Number) != 5) return;
    End_Cables_Puzzle_Timeline.show();
    save.set(keys::Puzzle_Cables_Sloved, 1);
    All_Cables_Fixed_Code.hide();
}

} // namespace umbra
