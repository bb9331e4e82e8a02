#pragma once

#include "app/cli/PlayOptions.h"

#include <iosfwd>

namespace umbra::sdl {

// Plays an episode in a window with the real clock until the player closes the window or the game
// quits; commits the store on focus loss and on quit. Without a display it says so in one line and
// points to xvfb-run and `run`. Returns the process's exit status; messages go to `out` and `err`.
int playInWindow(const PlayOptions& options, std::ostream& out, std::ostream& err);

} // namespace umbra::sdl
