/*
 * Finds a program's read-only data folder, the root of the user's own data and the running
 * binary's path. findDataFolder takes the binary's path as an argument; an empty one, which
 * executablePath returns on failure, leaves only the environment variable to decide. Nothing is
 * cached, so each call reads the environment and the disk afresh.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace umbra {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a folder that cannot be examined count as a miss instead of
// throwing. An empty folder is refused first, because joined with the marker it would be looked up
// in the working directory.
bool holds(const fs::path& folder, const fs::path& marker) {
    std::error_code ec;
    return !folder.empty() && fs::exists(folder / marker, ec);
}

// A missing file and an empty first line both give an empty path, which the caller skips.
fs::path sourceNamedBeside(const fs::path& folder, const std::string& product) {
    std::ifstream in(folder / (product + ".source"));
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    return line;
}

} // namespace

fs::path findDataFolder(const DataSearch& search, const fs::path& executable) {
    std::vector<std::string> looked;
    if (const char* env = std::getenv(search.envVar.c_str()); env != nullptr && *env != '\0') {
        // An explicit choice is never silently replaced by another folder.
        if (holds(env, search.marker)) return env;
        throw DataFolderError(fmt::format("{}={} holds no {}", search.envVar, env, search.marker.string()));
    }
    if (!executable.empty()) {
        // For /opt/game/bin/run, bin is /opt/game/bin and installed is /opt/game/share/ plus the
        // product name.
        const fs::path bin = executable.parent_path();
        const fs::path installed = bin.parent_path() / "share" / search.product;
        if (holds(installed, search.marker)) return installed;
        looked.push_back(installed.string());
        for (const fs::path& folder : {bin, bin.parent_path(), bin.parent_path().parent_path()}) {
            const fs::path source = sourceNamedBeside(folder, search.product);
            if (source.empty()) continue;
            if (holds(source, search.marker)) return source;
            looked.push_back(source.string());
        }
    }
    std::string where;
    for (const std::string& place : looked)
        where += (where.empty() ? "" : ", ") + place;
    throw DataFolderError(
        fmt::format("cannot find the game's data ({}) in {}; set {} to the folder that holds it",
                    search.marker.string(), where.empty() ? "no folder" : where, search.envVar));
}

fs::path userDataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute())
        return xdg;
    fs::path home;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
        home = h;
    } else {
        // Holds the strings that pw points into, so home copies pw_dir before it goes out of
        // scope.
        std::vector<char> buf(16384);
        passwd pw{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            home = found->pw_dir;
    }
    if (home.empty())
        throw std::runtime_error("cannot find the save folder: neither XDG_DATA_HOME nor HOME is set");
    return home / ".local" / "share";
}

fs::path executablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

} // namespace umbra
