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
#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

namespace {

// Edits (insertions, deletions, substitutions) from one word to the other.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A first word that names no command: which ones exist, and the nearest if it is a likely typo.
std::optional<std::string> unknownCommand(const CLI::App& app, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return std::nullopt;
    const std::string word = argv[1];
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(sub->get_name());
    if (std::find(names.begin(), names.end(), word) != names.end()) return std::nullopt;
    std::string nearest;
    std::size_t best = 3; // more edits than two is no typo
    for (const auto& n : names)
        if (std::size_t d = distance(word, n); d < best) {
            best = d;
            nearest = n;
        }
    std::string list;
    for (const auto& n : names)
        list += (list.empty() ? "" : ", ") + n;
    return fmt::format("umbravale: no command \"{}\"; the commands are {}{}", word, list,
                       nearest.empty() ? "" : fmt::format(". Did you mean \"{}\"?", nearest));
}

} // namespace

int runCli(int argc, char** argv, const FrontEnd& frontEnd) {
    CLI::App app("Umbravale: a story-driven 2D horror and puzzle adventure in two episodes");
    app.require_subcommand(1);
    app.set_version_flag("--version", "umbravale " UMBRA_VERSION);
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
    if (auto message = unknownCommand(app, argc, argv)) {
        std::cerr << *message << '\n';
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        // Whatever a command leaves uncaught ends in a message, never in an abort.
        std::cout.flush();
        std::cerr << "umbravale: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace umbra
