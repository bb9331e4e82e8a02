#include "app/cli/Cli.h"

#include "app/cli/FarsiCommand.h"
#include "app/cli/KeysCommand.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/RunCommand.h"
#include "app/cli/ScenesCommand.h"
#include "app/cli/ShotsCommand.h"
#include "app/cli/SoundsCommand.h"
#include "app/cli/WindowHandOver.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace umbra {

int runCli(int argc, char** argv, const FrontEnd& frontEnd) {
    CLI::App app("Umbravale: a story-driven 2D horror and puzzle adventure in two episodes");
    app.require_subcommand(1);
    // Scenario pictures go through the window's own drawing code.
    if (frontEnd.shooter) ScenarioRunner::setShooter(frontEnd.shooter);
    auto handOver = [argv] { return handOverToWindow(argv, std::cerr); };
    addPlayCommand(app, frontEnd.play, handOver);
    addRunCommand(app, frontEnd.shooter ? std::function<int()>() : handOver);
    addKeysCommand(app);
    addFarsiCommand(app);
    addScenesCommand(app);
    addSoundsCommand(app);
    addShotsCommand(app, frontEnd.shooter, handOver);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace umbra
