/*
 * Polls the stored book counter, the same key the book pieces hand to placePiece, and closes the
 * puzzle.
 */
#include "game/puzzles/All_Books_Fixed.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void All_Books_Fixed::update() {
    SavedState save(game().store());
    if (save.get(keys::Puzzle_Book_Fixed_Number) != 4) return;
    End_Books_Puzzle_Timeline.show();
    save.set(keys::Puzzle_Book_Sloved, 1);
    All_Books_Fixed_Code.hide();
}

} // namespace umbra
