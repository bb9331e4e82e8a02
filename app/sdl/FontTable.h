#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string_view>

namespace umbra::sdl {

// The fonts that stand in for a font name of the scenes. Arabic-script code points (the stored Farsi
// display form) come from `farsi`, the rest from `latin`; DejaVu Sans backs both, so that no text of
// the game draws a missing-glyph box.
struct FontFace {
    std::string_view sceneName;
    std::filesystem::path latin;
    std::filesystem::path farsi;
};

// The face for a scene's font name ("Bangers", "Koodak", ...). Unknown and empty names get the
// default face, with a warning in the log the first time.
const FontFace& fontFace(std::string_view sceneFont);
const FontFace& defaultFontFace();
// Every face of the table, the default first.
std::span<const FontFace> fontFaces();

// DejaVu Sans: the last font tried for any code point.
const std::filesystem::path& fallbackFontFile();

// Font files to try for one code point, best first. In a Farsi text the Farsi font comes first for
// digits and punctuation too, so that they match the letters around them.
std::array<std::filesystem::path, 3> fontChain(const FontFace& face, char32_t cp, bool farsiText = false);

// Arabic letters, marks and digits and both presentation-form blocks.
bool isArabicScript(char32_t cp);

} // namespace umbra::sdl
