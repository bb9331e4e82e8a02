/*
 * Builds every path by appending to a root: scenes under the data folder, an episode's folder
 * under scenes, its build list under that. The one-argument episodeBuildList only supplies the
 * default root.
 */
#include "game/GameFiles.h"

#include "engine/platform/DataFolder.h"
#include "engine/store/Store.h"

#include <fmt/format.h>

namespace umbra {

namespace fs = std::filesystem;

fs::path dataFolder() {
    return findDataFolder({"umbravale", "UMBRAVALE_DATA", "scenes"}, executablePath());
}

fs::path scenesRoot() {
    return dataFolder() / "scenes";
}

BuildList episodeBuildList(int episode) {
    return episodeBuildList(episode, scenesRoot());
}

fs::path episodeFolder(int episode, const fs::path& root) {
    return root / fmt::format("episode{}", episode);
}

BuildList episodeBuildList(int episode, const fs::path& root) {
    return BuildList::load(episodeFolder(episode, root) / "build.json");
}

fs::path defaultStorePath(int episode) {
    try {
        return userDataHome() / "umbravale" / fmt::format("episode{}.db", episode);
    } catch (const std::runtime_error& e) {
        // Callers handle one error type for a save path, since a runtime_error from the home
        // lookup comes out as StoreError with its message kept.
        throw StoreError(e.what());
    }
}

} // namespace umbra
