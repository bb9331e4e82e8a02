#pragma once

#include "game/links/Intents.h"

namespace umbra {
class Game;
}

namespace umbra::links {

// Sends the share intent when the game runs on a device; outside one the share is skipped. A failed
// intent is logged and the caller goes on.
void shareOnDevice(Game& game, const ShareMessage& message);

} // namespace umbra::links
