#include "game/puzzles/HourHand_Rotation_Clock_Puzzle.h"

#include "engine/core/Log.h"

namespace umbra {

void HourHand_Rotation_Clock_Puzzle::Hand_Clock_Rotation() {
    log().debug("Rotation");
    // Positive angles turn counter-clockwise on screen.
    Transform& t = gameObject().transform();
    t.setLocalRotation(t.localRotation() - 30);
}

} // namespace umbra
