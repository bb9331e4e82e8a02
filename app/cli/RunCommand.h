#pragma once

#include <CLI/App.hpp>
#include <functional>

namespace umbra {

// `run SCENARIO [--store PATH] [--shots DIR] [--fps N] [--seed N]`: plays a scenario headless. A
// scenario that takes pictures goes to `handOver` (the front end's binary) when one is given.
void addRunCommand(CLI::App& app, std::function<int()> handOver = {});

} // namespace umbra
