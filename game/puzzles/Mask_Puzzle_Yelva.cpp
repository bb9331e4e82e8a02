/*
 * A contact has to pass the mannequin's tag and then the saved flag for the found mask before the
 * piece is placed; the new saved count is then kept in the piece.
 */
#include "game/puzzles/Mask_Puzzle_Yelva.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/puzzles/PiecePlacing.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

void Mask_Puzzle_Yelva::onTriggerEnter(GameObject& other) {
    log().debug(fmt::format("Mask_Puzzle_Yelva contact : {}", other.tag()));
    if (other.tag() != kMannequinTag) return;
    if (SavedState(game().store()).get(keys::Yelva_Mask_Found) != 1) return;
    Puzzle_Masks_Fixed_Number =
        placePiece(game(), Mask_Movable, Mask_Fixed, Mask_Fixed_Audio, keys::Puzzle_Masks_Fixed_Number);
}

} // namespace umbra
