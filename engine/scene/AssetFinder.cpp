/*
 * Turns a name from a scene into the path of an existing regular file, with picture and figure
 * supplying only the folder and extensions for the common search in find.
 */
#include "engine/scene/AssetFinder.h"

#include <string>
#include <system_error>

namespace umbra {

std::optional<std::filesystem::path>
AssetFinder::find(std::string_view name, std::string_view folder,
                  std::initializer_list<std::string_view> extensions) const {
    if (name.empty() || episodeDir_.empty()) return std::nullopt;
    // Every spelling is tried in the episode's folder before the shared one, so an episode's
    // Door.jpg wins over a shared Door.svg.
    for (const auto& base : {episodeDir_ / folder, episodeDir_.parent_path() / "shared" / folder}) {
        std::filesystem::path plain = base / std::string(name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(plain, ec)) return plain;
        for (std::string_view ext : extensions) {
            std::filesystem::path withExt = base / (std::string(name) + std::string(ext));
            if (std::filesystem::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetFinder::picture(std::string_view name) const {
    return find(name, "pictures", {".svg", ".png", ".jpg"});
}

std::optional<std::filesystem::path> AssetFinder::figure(std::string_view objectName) const {
    return find(objectName, "figures", {".figure"});
}

} // namespace umbra
