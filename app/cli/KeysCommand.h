#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `keys [--episode 1|2] [--store PATH]`: every key of a save store with its type and value.
void addKeysCommand(CLI::App& app);

} // namespace umbra
