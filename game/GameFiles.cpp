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
    return BuildList::load(scenesRoot() / fmt::format("episode{}", episode) / "build.json");
}

fs::path defaultStorePath(int episode) {
    try {
        return userDataHome() / "umbravale" / fmt::format("episode{}.db", episode);
    } catch (const std::runtime_error& e) {
        throw StoreError(e.what());
    }
}

} // namespace umbra
