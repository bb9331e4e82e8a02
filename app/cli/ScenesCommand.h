#pragma once

#include <CLI/App.hpp>

namespace umbra {

// `scenes [--check]`: the build lists; with --check every scene of both is loaded and checked.
void addScenesCommand(CLI::App& app);
// Loads every scene of an episode's build list; returns the first problem, or an empty string.
std::string checkEpisodeScenes(int episode);

} // namespace umbra
