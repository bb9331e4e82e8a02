#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace umbra {

// A scene file or build list that cannot be used; the message names the file, object and field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One episode's scenes by build index.
struct BuildList {
    int episode = 0;
    std::filesystem::path dir;
    std::vector<std::string> files;

    // Reads `build.json` of an episode folder: {"episode": 2, "scenes": ["0_router.json", ...]}.
    static BuildList load(const std::filesystem::path& buildFile);
    std::optional<std::filesystem::path> scenePath(int index) const;
    int size() const { return int(files.size()); }
};

} // namespace umbra
