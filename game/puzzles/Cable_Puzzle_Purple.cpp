/*
 * Hands the cable to placePiece when it touches the object with its socket tag; other contacts are
 * just logged. The counter key is shared with the other cable pieces.
 */
#include "game/puzzles/Cable_Puzzle_Purple.h"

#include "engine/core/Log.h"
#include "game/puzzles/PiecePlacing.h"

#include <fmt/format.h>

namespace umbra {

void Cable_Puzzle_Purple::start() {
    log().debug("Cable_Puzzle_Purple ready");
}

void Cable_Puzzle_Purple::onTriggerEnter(GameObject& other) {
    log().debug(fmt::format("Cable_Puzzle_Purple contact : {}", other.tag()));
    if (other.tag() != kSocketTag) return;
    Puzzle_Cables_Fixed_Number = placePiece(game(), Cable_Purple_Movable, Cable_Purple_Fixed, Cable_Fixed,
                                            keys::Puzzle_Cables_Fixed_Number);
}

} // namespace umbra
