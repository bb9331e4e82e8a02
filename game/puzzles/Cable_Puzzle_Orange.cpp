/*
 * Hands the cable to placePiece when it touches the object with its socket tag; other contacts are
 * just logged. The counter key is shared with the other cable pieces.
 */
#include "game/puzzles/Cable_Puzzle_Orange.h"

#include "engine/core/Log.h"
#include "game/puzzles/PiecePlacing.h"

#include <fmt/format.h>

namespace umbra {

void Cable_Puzzle_Orange::start() {
    log().debug("Cable_Puzzle_Orange ready");
}

void Cable_Puzzle_Orange::onTriggerEnter(GameObject& other) {
    log().debug(fmt::format("Cable_Puzzle_Orange contact : {}", other.tag()));
    if (other.tag() != kSocketTag) return;
    Puzzle_Cables_Fixed_Number = placePiece(game(), Cable_Orange_Movable, Cable_Orange_Fixed, Cable_Fixed,
                                            keys::Puzzle_Cables_Fixed_Number);
}

} // namespace umbra
