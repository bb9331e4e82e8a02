#include "game/menus/FirstLoading_Code.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

void FirstLoading_Code::start() {
    // Both delays may be pending: the earlier one hides the overlay, the later one changes nothing.
    if (int arrived = SavedState(game().store()).get(keys::ArrivedInWaterWell); arrived != 0) {
        log().debug(fmt::format("{} : {}", keys::ArrivedInWaterWell.name, arrived));
        UMBRA_INVOKE(SetFalse, 3.1);
    }
    if (Loading_Close == 1) UMBRA_INVOKE(SetFalse, 1.4);
}

void FirstLoading_Code::SetFalse() {
    FirstLoading.hide();
}

} // namespace umbra
