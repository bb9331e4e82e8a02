#include "app/cli/Cli.h"

#include "app/cli/FarsiCommand.h"
#include "app/cli/KeysCommand.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/RunCommand.h"
#include "app/cli/ScenesCommand.h"
#include "app/cli/SoundsCommand.h"
#include "app/sdl/Screenshot.h"

#include <CLI/CLI.hpp>

namespace umbra {

int runCli(int argc, char** argv) {
    CLI::App app("Umbravale: a story-driven 2D horror and puzzle adventure in two episodes");
    app.require_subcommand(1);
    // Scenario pictures go through the window's own drawing code.
    sdl::installScenarioShooter();
    addPlayCommand(app);
    addRunCommand(app);
    addKeysCommand(app);
    addFarsiCommand(app);
    addScenesCommand(app);
    addSoundsCommand(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace umbra
