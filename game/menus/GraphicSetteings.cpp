/*
 * Reads the saved quality level once at scene start and switches one list of objects as a group;
 * later changes need a direct call to HighGraphic or LowGraphic.
 */
#include "game/menus/GraphicSetteings.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void GraphicSetteings::start() {
    int level = SavedState(game().store()).get(keys::QualityLevel);
    if (level == 0) {
        LowGraphic();
    } else if (level == 1) {
        HighGraphic();
    }
}

void GraphicSetteings::HighGraphic() {
    for (const ObjectRef& o : GraphicyObjects)
        o.show();
}

void GraphicSetteings::LowGraphic() {
    for (const ObjectRef& o : GraphicyObjects)
        o.hide();
}

} // namespace umbra
