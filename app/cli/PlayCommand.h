#pragma once

#include "app/cli/FrontEnd.h"

#include <CLI/App.hpp>

namespace umbra {

// `play [--episode 1|2] [--store PATH] [--size WxH] [--shot-after SECONDS PATH]`: the game in a window,
// through `play` or, when it is empty, by `handOver` to the front end's binary once the options are
// checked.
void addPlayCommand(CLI::App& app, decltype(FrontEnd::play) play, std::function<int()> handOver);

} // namespace umbra
