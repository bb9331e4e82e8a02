#include "app/cli/PlayCommand.h"

#include "app/cli/ScenarioRunner.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace umbra {

namespace {
struct PlayArgs {
    int episode = 2;
    std::string store;
};
} // namespace

void addPlayCommand(CLI::App& app) {
    auto args = std::make_shared<PlayArgs>();
    auto* cmd = app.add_subcommand("play", "Play the game");
    cmd->add_option("--episode", args->episode, "Episode 1 or 2")->check(CLI::Range(1, 2));
    cmd->add_option("--store", args->store, "Save file (default: the episode's own save)");
    cmd->callback([args] {
        // Until the window front end lands, play shows the first run of episode two headless, on a
        // store in memory so that no save is touched.
        std::cout << "The window front end is not built yet: playing the first-run scenario headless.\n";
        try {
            RunOptions options;
            ScenarioRunner runner(options, std::cout);
            runner.run(readScenario(std::string(UMBRA_SOURCE_DIR) + "/tests/scenarios/first_run.scn"));
        } catch (const ScenarioError& e) {
            std::cerr << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}

} // namespace umbra
