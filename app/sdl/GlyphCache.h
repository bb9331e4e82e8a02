#pragma once

#include "app/sdl/FontTable.h"
#include "app/sdl/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace umbra::sdl {

// Glyphs rendered one code point at a time, so that SDL_ttf never shapes or reorders a text: the stored
// Farsi display form is already shaped and in visual order. Needs SDL_ttf started (SdlLibraries).
class GlyphCache {
public:
    // Coverage of one rendered glyph, 0-255, `width` x `height`, row by row.
    struct Glyph {
        std::vector<std::uint8_t> alpha;
        int width = 0;
        int height = 0;
        int left = 0;    // bitmap's left edge from the pen position
        int top = 0;     // bitmap's top edge from the baseline (negative: above it)
        int advance = 0; // pen movement to the next glyph
    };
    struct Metrics {
        int ascent = 0;     // baseline below the line's top
        int lineHeight = 0; // from one baseline to the next
    };

    GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph from the first font of the face's chain that has one (fontChain); null when no font
    // has it (it is then left out rather than drawn as a box).
    const Glyph* glyph(const FontFace& face, int pixels, char32_t cp, bool farsiText = false);
    bool provides(const FontFace& face, char32_t cp, bool farsiText = false);
    // Line metrics covering the face's Latin fonts and, for a text with Farsi in it, its Farsi font too,
    // so that mixed lines share one baseline.
    Metrics metrics(const FontFace& face, int pixels, bool farsi);

private:
    TTF_Font* font(const std::filesystem::path& file, int pixels);
    TTF_Font* fontFor(const FontFace& face, int pixels, char32_t cp, bool farsiText);
    const Glyph* render(const FontFace& face, int pixels, char32_t cp, bool farsiText);

    std::map<std::pair<std::string, int>, FontPtr> fonts_; // null where the file does not open
    std::map<std::pair<TTF_Font*, char32_t>, Glyph> glyphs_;
    // What glyph() found for a face, size, code point and direction: laying a text out asks it for
    // every character several times.
    std::map<std::tuple<const FontFace*, int, char32_t, bool>, const Glyph*> found_;
    std::map<std::tuple<const FontFace*, int, bool>, Metrics> metrics_;
    std::set<std::string> missing_;
};

} // namespace umbra::sdl
