/*
 * Registers the `keys` subcommand, which prints what save stores hold to standard output. Parsing
 * fills a shared KeysOptions, and the callback then picks the paths: the one named file, or the
 * default store of each episode that passes the filter. Every path goes through `list`. A
 * StoreError ends the walk at that store and becomes exit status 2.
 */
#include "app/cli/KeysCommand.h"

#include "app/cli/StoreOption.h"
#include "engine/store/Store.h"
#include "engine/store/StoreListing.h"
#include "game/GameFiles.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>
#include <memory>

namespace umbra {

namespace {

struct KeysOptions {
    // 0 stands for no episode chosen; the range check on the option starts at 1, so it cannot be
    // typed.
    int episode = 0;
    std::string store;
};

// Only reads: a listing never creates, moves aside or writes a file, whatever it finds.
void list(const std::filesystem::path& path, const std::string& title) {
    std::cout << fmt::format("{} ({})\n", title, path.string());
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and goes on to readStoreKeys.
    if (path == Store::kMemoryPath || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        std::cout << "  no save here\n";
        return;
    }
    auto entries = readStoreKeys(path);
    if (entries.empty()) std::cout << "  no keys\n";
    for (const auto& [key, value] : entries)
        std::cout << fmt::format("  \"{}\" {}\n", key, describe(value));
}

} // namespace

void addKeysCommand(CLI::App& app) {
    auto options = std::make_shared<KeysOptions>();
    auto* cmd = app.add_subcommand("keys", "List every key of a save store with its type and value");
    cmd->add_option("--episode", options->episode, "Only this episode's save (1 or 2)")
        ->check(CLI::Range(1, kEpisodes));
    cmd->add_option("--store", options->store, "A store file instead of the episodes' own saves")
        ->check(storeInExistingFolder());
    cmd->callback([options] {
        try {
            // A named store wins over --episode, which then has no effect.
            if (!options->store.empty()) {
                list(options->store, "store");
                return;
            }
            for (int e = 1; e <= kEpisodes; ++e)
                if (options->episode == 0 || options->episode == e)
                    list(defaultStorePath(e), fmt::format("episode {}", e));
        } catch (const StoreError& e) {
            // CLI11 prints no message of its own for a failure in a callback.
            std::cout.flush();
            std::cerr << "umbravale keys: " << e.what() << '\n';
            // runCli catches this as a ParseError, and app.exit turns it into the exit status.
            throw CLI::RuntimeError(2);
        }
    });
}

} // namespace umbra
