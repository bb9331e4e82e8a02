/*
 * Draws shipped scenes to PNG files, with a new Game for each picture so that no scene sees what
 * another left behind. With a shooter, the command makes the folder, walks the chosen episodes in
 * build order, plays each scene for the asked time and passes the game to the shooter. Without one
 * it does none of this and takes its status from the hand-over.
 */
#include "app/cli/ShotsCommand.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <memory>

namespace umbra {

namespace {

struct ShotsArgs {
    std::filesystem::path dir;
    int episode = 0; // both
    double after = 3;
};

// One scene from a fresh in-memory save, as a first visit shows it; false when it cannot be drawn.
bool shootScene(const ScenarioRunner::Shooter& shooter, int episode, int index, const ShotsArgs& args) {
    BuildList list = episodeBuildList(episode);
    // Scene files begin with their build index ("3_chapter1_road"): the picture's name puts it first,
    // two digits wide, so that a folder lists the scenes in their order.
    std::string stem = std::filesystem::path(list.files[std::size_t(index)]).stem().string();
    // Drops the index and its underscore: "3_chapter1_road" becomes "chapter1_road", and scene 3
    // of episode 1 goes to episode1_03_chapter1_road.png. Without an underscore, npos + 1 wraps to
    // 0 and the name stays whole.
    stem.erase(0, std::min(stem.find('_') + 1, stem.size()));
    std::filesystem::path file = args.dir / fmt::format("episode{}_{:02}_{}.png", episode, index, stem);
    try {
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, list);
        game.startScene(index);
        // The default 3 seconds make 180 steps of 1/60 s; a part of a frame is cut off, and 0
        // draws the scene right after its start.
        for (int frame = 0; frame < int(args.after * 60); ++frame)
            game.frame(1.0 / 60);
        shooter(game, file);
    } catch (const std::exception& e) {
        std::cerr << file.string() << ": " << e.what() << '\n';
        return false;
    }
    std::cout << file.string() << '\n';
    return true;
}

} // namespace

void addShotsCommand(CLI::App& app, ScenarioRunner::Shooter shooter, std::function<int()> handOver) {
    auto args = std::make_shared<ShotsArgs>();
    auto* cmd = app.add_subcommand("shots", "Draw every shipped scene a little after its start to a PNG");
    cmd->add_option("dir", args->dir, "Folder for the pictures (made if missing)")->required();
    cmd->add_option("--episode", args->episode, "Only this episode")->check(CLI::Range(1, kEpisodes));
    cmd->add_option("--after", args->after, "Seconds of play before each picture")
        ->check(CLI::Range(0.0, 60.0));
    cmd->callback([args, shooter = std::move(shooter), handOver = std::move(handOver)] {
        if (!shooter) {
            if (int status = handOver(); status != 0) throw CLI::RuntimeError(status);
            return;
        }
        log().setEcho(false);
        std::error_code ec;
        std::filesystem::create_directories(args->dir, ec);
        if (ec) {
            std::cerr << fmt::format("shots: cannot make {}: {}\n", args->dir.string(), ec.message());
            throw CLI::RuntimeError(1);
        }
        int failed = 0;
        for (int episode = 1; episode <= kEpisodes; ++episode) {
            // The option's range begins at 1, so 0 means it was not given and no episode is
            // skipped.
            if (args->episode && args->episode != episode) continue;
            int scenes = episodeBuildList(episode).size();
            // A scene that fails is counted and the rest are still drawn; the exit status tells at
            // the end.
            for (int i = 0; i < scenes; ++i)
                if (!shootScene(shooter, episode, i, *args)) ++failed;
        }
        if (failed) throw CLI::RuntimeError(1);
    });
}

} // namespace umbra
