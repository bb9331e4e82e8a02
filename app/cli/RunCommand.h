#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `run SCENARIO [--store PATH] [--shots DIR] [--fps N] [--seed N]`: plays a scenario headless.
void addRunCommand(CLI::App& app);

} // namespace umbra
