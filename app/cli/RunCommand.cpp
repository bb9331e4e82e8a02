/*
 * Registers the `run` subcommand, which reads a scenario, plays it with a ScenarioRunner and
 * prints the transcript to standard output. The whole file is parsed before a runner exists, so a
 * malformed line ends the command before any step is played. A scenario with a `shot` line goes to
 * `handOver` first when one was given. Failures are reported on standard error.
 */
#include "app/cli/RunCommand.h"

#include "app/cli/ScenarioGrammar.h"
#include "app/cli/ScenarioRunner.h"
#include "app/cli/StoreOption.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>

namespace umbra {

namespace {
struct RunArgs {
    std::string file;
    RunOptions options;
    bool verbose = false;
};

// Looks at the parsed lines without playing them, so a single `shot` anywhere in the scenario
// counts.
bool takesPictures(const Scenario& scenario) {
    return std::any_of(scenario.lines.begin(), scenario.lines.end(),
                       [](const ScenarioLine& l) { return l.command && l.command->verb == "shot"; });
}
} // namespace

void addRunCommand(CLI::App& app, std::function<int()> handOver) {
    auto args = std::make_shared<RunArgs>();
    auto* cmd = app.add_subcommand("run", "Play a scenario headless and print its transcript");
    cmd->add_option("SCENARIO", args->file, "The scenario file")->required()->check(CLI::ExistingFile);
    cmd->add_option("--store", args->options.storePath,
                    "Store file to play on (default: in memory, never your own save)")
        ->check(storeInExistingFolder());
    cmd->add_option("--shots", args->options.shotsDir, "Folder for the pictures of `shot`");
    cmd->add_option("--fps", args->options.fps, "Frames per second of the fixed step")
        ->check(CLI::Range(1, 1000));
    cmd->add_option("--seed", args->options.seed, "Seed of the random draws");
    cmd->add_flag("--verbose", args->verbose, "Echo the game's info and debug lines to stderr");
    cmd->callback([args, handOver = std::move(handOver)] {
        if (args->verbose) log().setEchoLevel(LogLevel::Debug);
        try {
            Scenario scenario = readScenario(args->file);
            if (handOver && takesPictures(scenario)) {
                if (int status = handOver(); status != 0) throw CLI::RuntimeError(status);
            }
            ScenarioRunner runner(args->options, std::cout);
            runner.run(scenario);
            // Reached only when no step has thrown, so this line in the transcript means that
            // every expectation held.
            std::cout << "scenario passed\n";
        } catch (const ScenarioError& e) {
            std::cout.flush();
            // The message already starts with FILE:LINE, so it is printed as it is; the handler
            // below has to add the file name itself. This handler must stay first, because a
            // ScenarioError is also a std::exception.
            std::cerr << e.what() << '\n';
            throw CLI::RuntimeError(1);
        } catch (const std::exception& e) {
            std::cout.flush();
            std::cerr << args->file << ": " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}

} // namespace umbra
