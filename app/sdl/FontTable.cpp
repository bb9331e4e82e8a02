/*
 * Maps scene font names to font files and orders the files to try for a code point. fontFace
 * searches a fixed table by exact name and falls back to its first entry, and fontChain turns the
 * face found into a search order.
 */
#include "app/sdl/FontTable.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <mutex>
#include <set>
#include <string>

namespace umbra::sdl {

namespace {

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu";
const std::filesystem::path kFarsiWeb = "/usr/share/fonts/truetype/farsiweb";

// Debian's fonts-dejavu-core and fonts-farsiweb. Bangers is a bold comic display face and Koodak a
// round Persian face: the nearest in those packages are the bold condensed DejaVu and Homa.
const auto kFaces = std::to_array<FontFace>({
    {"", kDejaVu / "DejaVuSans.ttf", kFarsiWeb / "nazli.ttf"},
    {"Bangers", kDejaVu / "DejaVuSansCondensed-Bold.ttf", kFarsiWeb / "titr.ttf"},
    {"Koodak", kDejaVu / "DejaVuSans.ttf", kFarsiWeb / "homa.ttf"},
    {"Titr", kDejaVu / "DejaVuSans-Bold.ttf", kFarsiWeb / "titr.ttf"},
});

void warnUnknown(std::string_view name) {
    static std::mutex mutex;
    // Kept for the life of the process, so an unknown name is logged once however often it is
    // looked up; the mutex guards it between threads.
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(mutex);
    if (warned.insert(std::string(name)).second)
        log().warn(
            fmt::format("font \"{}\" is not in the font table: drawing it with DejaVu Sans and Nazli", name));
}

} // namespace

const FontFace& defaultFontFace() {
    // Relies on the entry with the empty name staying first in the table.
    return kFaces[0];
}
std::span<const FontFace> fontFaces() {
    return kFaces;
}

const FontFace& fontFace(std::string_view sceneFont) {
    // An empty name matches the first entry, so it gets the default face without a warning.
    for (const auto& f : kFaces)
        if (f.sceneName == sceneFont) return f;
    warnUnknown(sceneFont);
    return defaultFontFace();
}

const std::filesystem::path& fallbackFontFile() {
    static const std::filesystem::path file = kDejaVu / "DejaVuSans.ttf";
    return file;
}

bool isArabicScript(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

std::array<std::filesystem::path, 3> fontChain(const FontFace& face, char32_t cp, bool farsiText) {
    // The digit 5 (U+0035) is not in the Arabic ranges: it tries the Farsi file first only when
    // farsiText is set, otherwise last.
    if (farsiText || isArabicScript(cp)) return {face.farsi, face.latin, fallbackFontFile()};
    return {face.latin, fallbackFontFile(), face.farsi};
}

} // namespace umbra::sdl
