#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `play [--episode 1|2] [--store PATH]`: the game for a player.
void addPlayCommand(CLI::App& app);

} // namespace umbra
