/*
 * Hands the book to placePiece when it touches its own slot; other contacts are just logged. The
 * counter key is shared with the other book pieces.
 */
#include "game/puzzles/Book_Puzzle_4.h"

#include "engine/core/Log.h"
#include "game/puzzles/PiecePlacing.h"

#include <fmt/format.h>

namespace umbra {

void Book_Puzzle_4::start() {
    log().debug("Book_Puzzle_4 ready");
}

void Book_Puzzle_4::onTriggerEnter(GameObject& other) {
    log().debug(fmt::format("Book_Puzzle_4 contact : {}", other.tag()));
    if (other.tag() != kSlotTag) return;
    Puzzle_Book_Fixed_Number =
        placePiece(game(), Book_4_Movable, Book_4_Fixed, Book_Fixed, keys::Puzzle_Book_Fixed_Number);
}

} // namespace umbra
