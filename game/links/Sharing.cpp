#include "game/links/Sharing.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

namespace umbra::links {

void shareOnDevice(Game& game, const ShareMessage& message) {
    if (!game.platform().onDevice()) {
        // Off a device the share sheet is skipped; the line names what would have been shared (the
        // address with it), so a scenario can check it.
        log().info(fmt::format("share skipped (not on a device): {}", message.text));
        return;
    }
    try {
        sendShareIntent(android::bridgeOf(game.platform()), message);
    } catch (const android::BridgeError& e) {
        log().warn(fmt::format("share sheet not opened: {}", e.what()));
    }
}

} // namespace umbra::links
