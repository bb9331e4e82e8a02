/*
 * Starting the script schedules one delayed call that removes the very object it sits on.
 */
#include "game/chapter_state/FoundObjectsAnimation_Destroy.h"

#include "engine/core/Game.h"

namespace umbra {

void FoundObjectsAnimation_Destroy::start() {
    UMBRA_INVOKE(Destroy_Object, 5);
}

void FoundObjectsAnimation_Destroy::Destroy_Object() {
    game().destroy(gameObject());
}

} // namespace umbra
