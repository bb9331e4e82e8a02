#include "app/cli/ScenesCommand.h"

#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>
#include <memory>

namespace umbra {

std::string checkEpisodeScenes(int episode) {
    try {
        BuildList list = episodeBuildList(episode);
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, list);
        SceneLoader loader(gameRegistry());
        for (int i = 0; i < list.size(); ++i)
            loader.load(*list.scenePath(i), game);
    } catch (const SceneError& e) {
        return e.what();
    }
    return {};
}

void addScenesCommand(CLI::App& app) {
    auto check = std::make_shared<bool>(false);
    auto* cmd = app.add_subcommand("scenes", "List the build lists of both episodes");
    cmd->add_flag("--check", *check, "Load every scene and check every reference, binding and field");
    cmd->callback([check] {
        for (int e = 1; e <= 2; ++e) {
            if (*check) {
                std::string problem = checkEpisodeScenes(e);
                if (!problem.empty()) {
                    std::cerr << problem << '\n';
                    throw CLI::RuntimeError(1);
                }
                std::cout << fmt::format("episode {}: every scene loads\n", e);
                continue;
            }
            try {
                BuildList list = episodeBuildList(e);
                std::cout << fmt::format("episode {} ({})\n", e, list.dir.string());
                for (int i = 0; i < list.size(); ++i)
                    std::cout << fmt::format("  {:>2}  {}\n", i, list.files[std::size_t(i)]);
            } catch (const SceneError& err) {
                std::cerr << err.what() << '\n';
                throw CLI::RuntimeError(1);
            }
        }
    });
}

} // namespace umbra
