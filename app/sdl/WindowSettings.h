#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace umbra::sdl {

// The window as the player left it, kept between launches in a small file of its own (not in the
// save, which belongs to the story): {"width": 1280, "height": 720, "fullscreen": false}.
struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// $XDG_CONFIG_HOME/umbravale/window.json when XDG_CONFIG_HOME is an absolute path, else
// ~/.config/umbravale/window.json; nothing when neither that nor HOME is known.
std::optional<std::filesystem::path> windowSettingsPath();

// The settings in `file`; nothing when there is no file. A file that cannot be read or holds
// something else is reported in one line on `err` (with its path and what is wrong) and ignored.
std::optional<WindowSettings> loadWindowSettings(const std::filesystem::path& file, std::ostream& err);

// Writes `file` whole (a new file renamed over the old, so a crash leaves one or the other). A
// failure is reported in one line on `err`: the game has quit by then and the settings are a
// convenience.
void saveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings, std::ostream& err);

} // namespace umbra::sdl
