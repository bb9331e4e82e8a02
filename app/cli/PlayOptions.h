#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace umbra {

struct WindowSize {
    int width = 1280;
    int height = 720;
};

struct PlayOptions {
    int episode = 2;
    std::string store; // empty: the episode's own save file
    // Nothing: the size the window had when the player last quit (1280 x 720 at first).
    std::optional<WindowSize> size;
    // The language flag to play in (1 English, 0 Farsi); nothing: as the saves hold it.
    std::optional<int> language;
    // Take a picture after this many seconds of play, then quit.
    std::optional<double> shotAfter;
    std::filesystem::path shotFile;
    // Quit after this many seconds of play (0: after the first frame), for measurements; the first
    // frame presented is announced by a line on the output.
    std::optional<double> quitAfter;
};

// "1280x720" -> 1280 x 720; both sides 1 to 16384. Throws std::invalid_argument saying what is wrong.
WindowSize parseWindowSize(std::string_view text);
// Seconds of play before the picture: a number, 0 or more. Throws std::invalid_argument.
double parseSeconds(std::string_view text);

} // namespace umbra
