/*
 * Shows the help timeline only while its saved flag is 0, and sets the flag in that same start.
 */
#include "game/menus/HelpButtons.h"

#include "engine/core/Game.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void HelpButtons::start() {
    SavedState save(game().store());
    if (save.get(keys::ButtonsHelp) != 0) {
        Timeline_First.hide();
        return;
    }
    Timeline_First.show();
    save.set(keys::ButtonsHelp, 1);
}

} // namespace umbra
