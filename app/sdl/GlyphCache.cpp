/*
 * Turns single code points into alpha bitmaps and line metrics, and keeps every result. A glyph
 * request first looks in `found_`; on a miss it walks the face's font chain, opens fonts through
 * `fonts_` and stores the bitmap in `glyphs_`. Nothing is erased from these maps, and std::map
 * nodes do not move, so returned glyph pointers last as long as the cache. Results are keyed by
 * the face's address, so a FontFace must stay in place and unchanged while the cache is used.
 */
#include "app/sdl/GlyphCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace umbra::sdl {

namespace {
// Coverage questions do not depend on the size; any size opens the font.
constexpr int kProbeSize = 32;
} // namespace

GlyphCache::GlyphCache() {
    if (!std::filesystem::exists(fallbackFontFile()))
        throw std::runtime_error(
            fmt::format("the font {} is missing: install fonts-dejavu-core (scripts/install-deps.sh)",
                        fallbackFontFile().string()));
}

// A failed open is stored as null, so each file and size is tried once; `missing_` is keyed by
// file alone, so failing at 32 and 48 pixels warns once.
TTF_Font* GlyphCache::font(const std::filesystem::path& file, int pixels) {
    auto key = std::make_pair(file.string(), pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(file.c_str(), pixels));
    if (f) {
        // Glyphs are rendered one at a time, but even a single code point goes through HarfBuzz in
        // SDL_ttf: keep it from applying right-to-left or Arabic rules to the stored forms.
        TTF_SetFontDirection(f.get(), TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(f.get(), "Zyyy");
    } else if (missing_.insert(file.string()).second) {
        log().warn(fmt::format("font {} does not open ({}): its glyphs come from the next font",
                               file.string(), TTF_GetError()));
    }
    return fonts_.emplace(key, std::move(f)).first->second.get();
}

TTF_Font* GlyphCache::fontFor(const FontFace& face, int pixels, char32_t cp, bool farsiText) {
    for (const auto& file : fontChain(face, cp, farsiText)) {
        // Ask at one size: the same file has the same glyphs at every size.
        TTF_Font* probe = font(file, kProbeSize);
        if (probe && TTF_GlyphIsProvided32(probe, cp)) return font(file, pixels);
    }
    return nullptr;
}

bool GlyphCache::provides(const FontFace& face, char32_t cp, bool farsiText) {
    return fontFor(face, kProbeSize, cp, farsiText) != nullptr;
}

const GlyphCache::Glyph* GlyphCache::glyph(const FontFace& face, int pixels, char32_t cp, bool farsiText) {
    // The null put in first doubles as the answer for a code point no font has, so misses are not
    // searched again.
    auto [seen, first] = found_.try_emplace(std::make_tuple(&face, pixels, cp, farsiText), nullptr);
    if (first) seen->second = render(face, pixels, cp, farsiText);
    return seen->second;
}

const GlyphCache::Glyph* GlyphCache::render(const FontFace& face, int pixels, char32_t cp, bool farsiText) {
    TTF_Font* f = fontFor(face, pixels, cp, farsiText);
    if (!f) return nullptr;
    // Keyed by the open font, not the face: two faces that reach the same file at the same size
    // share one bitmap.
    auto key = std::make_pair(f, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &g.advance);
    // With minx -2 the bitmap starts 2 pixels left of the pen; with minx 3 it starts at the pen
    // and the gap is part of the bitmap.
    g.left = std::min(0, minx);
    g.top = -TTF_FontAscent(f);
    SurfacePtr argb(TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255}));
    // SDL_ttf renders in this format already; another would need converting.
    if (argb && argb->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb.reset(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Without a surface the glyph stays 0 x 0 but keeps its advance, so the pen still moves.
    if (argb && SDL_LockSurface(argb.get()) == 0) {
        g.width = argb->w;
        g.height = argb->h;
        g.alpha.resize(std::size_t(g.width) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
            // `pitch` counts bytes and may include padding, so rows are stepped as bytes before
            // the cast.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            // The text is rendered white, so coverage is only in the top byte: 0x80FFFFFF gives
            // 128.
            for (int x = 0; x < g.width; ++x)
                g.alpha[std::size_t(y * g.width + x)] = Uint8(row[x] >> 24);
        }
        SDL_UnlockSurface(argb.get());
    }
    return &glyphs_.emplace(key, std::move(g)).first->second;
}

GlyphCache::Metrics GlyphCache::metrics(const FontFace& face, int pixels, bool farsi) {
    auto key = std::make_tuple(&face, pixels, farsi);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    int ascent = 0, descent = 0, skip = 0;
    // Without Farsi the Latin file is listed twice, which does not change a maximum.
    for (const auto& file : {face.latin, fallbackFontFile(), farsi ? face.farsi : face.latin}) {
        if (TTF_Font* f = font(file, pixels)) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            // SDL_ttf gives the descent as a negative number.
            descent = std::max(descent, -TTF_FontDescent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        }
    }
    // Ascent 30, descent 8 and skip 36 give a line height of 38, so mixed fonts do not overlap.
    Metrics m{ascent, std::max(skip, ascent + descent)};
    return metrics_.emplace(key, m).first->second;
}

} // namespace umbra::sdl
