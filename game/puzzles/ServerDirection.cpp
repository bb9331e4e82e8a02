/*
 * Each press adds 90 degrees to the object's current local rotation, without wrapping.
 */
#include "game/puzzles/ServerDirection.h"

#include "engine/core/Log.h"

namespace umbra {

void ServerDirection::Click_Rotation() {
    log().debug("Rotation");
    Transform& t = gameObject().transform();
    t.setLocalRotation(t.localRotation() + 90);
}

} // namespace umbra
