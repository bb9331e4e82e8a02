#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace umbra {

// No data folder was found; the message lists every place that was looked at.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a program looks for its read-only data (scenes, settings), in this order:
//   1. the folder named by the environment variable `envVar`, when set;
//   2. `<prefix>/share/<product>`, where the running binary is `<prefix>/bin/<name>` (or games/), so a
//   relocated
//      install keeps working;
//   3. a build folder run in place: the source folder named on the first line of the file
//      `<product>.source` beside the binary or up to two folders above it (tests sit in sub-folders) (written
//      at configure time, never installed), so no build machine path is compiled into the binary.
// A candidate counts only if it holds `marker` (a path relative to the folder).
struct DataSearch {
    std::string product;
    std::string envVar;
    std::filesystem::path marker;
};

std::filesystem::path findDataFolder(const DataSearch& search, const std::filesystem::path& executable);

// The folder for a user's own data: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share (the home folder from the password database when HOME is unset). Throws
// std::runtime_error when no home folder can be found.
std::filesystem::path userDataHome();

// The running binary's own path (/proc/self/exe), empty when it cannot be read.
std::filesystem::path executablePath();

} // namespace umbra
