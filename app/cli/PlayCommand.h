#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `play [--episode 1|2] [--store PATH] [--size WxH] [--shot-after SECONDS PATH]`: the game in a window.
// Also lets the scenario command `shot` draw through the window's renderer.
void addPlayCommand(CLI::App& app);

} // namespace umbra
