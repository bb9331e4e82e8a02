#pragma once

#include "app/cli/ScenarioRunner.h"

#include <CLI/App.hpp>
#include <functional>

namespace umbra {

// `shots DIR [--episode N] [--after SECONDS]`: every shipped scene, drawn as the window shows it a
// little after its start, to DIR/episodeE_II_SCENE.png, for a person to look the game over. Without
// `shooter` (the headless binary) the command goes to `handOver`, the front end's binary.
void addShotsCommand(CLI::App& app, ScenarioRunner::Shooter shooter, std::function<int()> handOver);

} // namespace umbra
