#pragma once

#include "app/cli/PlayOptions.h"
#include "app/cli/ScenarioRunner.h"

#include <functional>
#include <iosfwd>

namespace umbra {

// What the command line needs of the window front end. The headless binary leaves both empty and
// hands `play` (and a scenario that takes pictures) over to the front end's own binary, so that the
// headless commands never load the window, sound, font or image libraries.
struct FrontEnd {
    // Plays in a window in this process; returns the exit status.
    std::function<int(const PlayOptions&, std::ostream& out, std::ostream& err)> play;
    // Draws the scenario command `shot`.
    ScenarioRunner::Shooter shooter;
};

} // namespace umbra
