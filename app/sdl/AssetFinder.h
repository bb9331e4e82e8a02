#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace umbra::sdl {

// Where the files that scenes name are: a picture "Door" is <episode>/pictures/Door, Door.svg,
// Door.png or Door.jpg, else the same in shared/pictures/ beside the episode folders (what both
// episodes use); a sound clip likewise in sounds/, as given or with .ogg or .wav. Names may hold
// subfolders ("menu/Door").
class AssetFinder {
public:
    // Finds nothing: every picture draws as its placeholder and every clip is silent.
    AssetFinder() = default;
    // `episodeDir` is the folder of the episode's build list.
    explicit AssetFinder(std::filesystem::path episodeDir) : episodeDir_(std::move(episodeDir)) {}

    std::optional<std::filesystem::path> picture(std::string_view name) const;
    std::optional<std::filesystem::path> sound(std::string_view name) const;

private:
    std::optional<std::filesystem::path> find(std::string_view name, std::string_view folder,
                                              std::initializer_list<std::string_view> extensions) const;
    std::filesystem::path episodeDir_;
};

} // namespace umbra::sdl
