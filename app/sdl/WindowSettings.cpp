/*
 * Locates, reads and writes the small JSON file that keeps the window's size and mode. Reading is
 * all or nothing: anything wrong with the content is thrown, and a single handler reports it and
 * returns nothing, so no half-read settings come out. Writing goes to a neighbouring file that is
 * renamed into place at the end. Both directions take their keys from the same macros, so the
 * names cannot drift apart.
 */
#include "app/sdl/WindowSettings.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace umbra::sdl {

namespace {
constexpr int kLargestSide = 16384;

// A setting's key in window.json is its member's name: UMBRA_WINDOW_SETTING gives the key and the
// member of the settings `s`.
#define UMBRA_WINDOW_KEY(member) ((void)&WindowSettings::member, #member)
// Expands to two arguments and needs settings named s in scope. Renaming a member renames its key
// as well, so the value in an existing file would be passed over and the default used.
#define UMBRA_WINDOW_SETTING(member) UMBRA_WINDOW_KEY(member), s.member

// Only a missing key gives the fallback; a present but unsuitable value throws, which discards the
// whole file.
int side(const nlohmann::json& j, const char* key, int fallback) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    // The range is tested on the wide type, before narrowing to int. 1280.0 is refused too, since
    // JSON numbers with a fraction part are not integers here.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > kLargestSide)
        throw std::invalid_argument(
            fmt::format("\"{}\" must be a whole number of pixels, 1 to {}", key, kLargestSide));
    return v.get<int>();
}
} // namespace

std::optional<std::filesystem::path> windowSettingsPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "umbravale" / "window.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "umbravale" / "window.json";
    return std::nullopt;
}

std::optional<WindowSettings> loadWindowSettings(const std::filesystem::path& file, std::ostream& err) {
    std::error_code ec;
    // With the error code, a lookup that fails, for instance for lack of permission, also counts
    // as no file and is not reported.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    try {
        // Tested before opening, since opening a pipe for reading could block.
        if (!std::filesystem::is_regular_file(file)) throw std::invalid_argument("not a regular file");
        std::ifstream in(file);
        if (!in) throw std::invalid_argument("cannot be read");
        nlohmann::json j = nlohmann::json::parse(in);
        if (!j.is_object()) throw std::invalid_argument("not a JSON object");
        WindowSettings s;
        s.width = side(j, UMBRA_WINDOW_SETTING(width));
        s.height = side(j, UMBRA_WINDOW_SETTING(height));
        if (auto f = j.find(UMBRA_WINDOW_KEY(fullscreen)); f != j.end()) {
            if (!f->is_boolean())
                throw std::invalid_argument(
                    fmt::format("\"{}\" must be true or false", UMBRA_WINDOW_KEY(fullscreen)));
            s.fullscreen = f->get<bool>();
        }
        return s;
    } catch (const std::exception& e) {
        err << fmt::format("umbravale play: window settings {} ignored: {}\n", file.string(), e.what());
        return std::nullopt;
    }
}

void saveWindowSettings(const std::filesystem::path& file, const WindowSettings& s, std::ostream& err) {
    std::error_code ec;
    // An error is not looked at here: without the directory the write below fails and is reported
    // there.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        // Each inner list is a pair that starts with a string, which makes the library build an
        // object and not an array.
        out << nlohmann::json{{UMBRA_WINDOW_SETTING(width)},
                              {UMBRA_WINDOW_SETTING(height)},
                              {UMBRA_WINDOW_SETTING(fullscreen)}}
                   .dump()
            << '\n';
        // Buffered output may fail only when it is flushed, so the stream is closed before its
        // state is tested.
        out.close();
        if (!out) {
            err << fmt::format("umbravale play: cannot write the window settings {}\n", temp.string());
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // The temporary file is in the same directory, so the rename replaces the old file in one
    // step.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        err << fmt::format("umbravale play: cannot write the window settings {}: {}\n", file.string(),
                           ec.message());
        std::filesystem::remove(temp, ec);
    }
}

} // namespace umbra::sdl
