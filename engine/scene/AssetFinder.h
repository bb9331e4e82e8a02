#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace umbra {

// Where the files that scenes name are: a picture "Door" is <episode>/pictures/Door, Door.svg,
// Door.png or Door.jpg, else the same in shared/pictures/ beside the episode folders (what both
// episodes use). Names may hold subfolders ("ui/pause"). The window draws from these files and
// `scenes --check` looks for them, so both find the same file.
class AssetFinder {
public:
    // Finds nothing: every picture draws as its placeholder.
    AssetFinder() = default;
    // `episodeDir` is the folder of the episode's build list.
    explicit AssetFinder(std::filesystem::path episodeDir) : episodeDir_(std::move(episodeDir)) {}

    std::optional<std::filesystem::path> picture(std::string_view name) const;
    // The rig file of an animated figure: figures/<object name>.figure.
    std::optional<std::filesystem::path> figure(std::string_view objectName) const;

private:
    std::optional<std::filesystem::path> find(std::string_view name, std::string_view folder,
                                              std::initializer_list<std::string_view> extensions) const;
    std::filesystem::path episodeDir_;
};

} // namespace umbra
