#pragma once

#include "app/sdl/GlyphCache.h"
#include "app/sdl/Screenshot.h"
#include "app/sdl/SdlHandles.h"
#include "app/sdl/SdlLibraries.h"
#include "engine/core/Game.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace umbra::test {

// SDL's libraries and the glyphs for the whole test run (closed in the right order at exit).
inline sdl::GlyphCache& testGlyphs() {
    static sdl::SdlLibraries libraries(false);
    static sdl::GlyphCache glyphs;
    return glyphs;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightness() const { return r + g + b; }
    int maxDifference(Rgb o) const {
        return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
    }
};

// An RGB24 picture with pixel access.
class Picture {
public:
    explicit Picture(sdl::SurfacePtr s) : surface_(std::move(s)) {
        if (!surface_) throw std::runtime_error("no picture");
    }
    static Picture load(const std::filesystem::path& file) {
        sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
        if (!loaded) throw std::runtime_error("cannot read " + file.string());
        return Picture(sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0)));
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
        // RGB24 is stored as bytes in R, G, B order.
        return {p[0], p[1], p[2]};
    }
    void save(const std::filesystem::path& file) const {
        if (IMG_SavePNG(surface_.get(), file.c_str()) != 0)
            throw std::runtime_error("cannot write " + file.string());
    }
    // Share of the pixels of a region (the whole picture by default) whose channels differ from the
    // other picture's by more than `tolerance`.
    double differingShare(const Picture& other, int tolerance, SDL_Rect region = {0, 0, -1, -1}) const {
        if (other.width() != width() || other.height() != height()) return 1;
        if (region.w < 0) region = {0, 0, width(), height()};
        long differing = 0;
        for (int y = region.y; y < region.y + region.h; ++y)
            for (int x = region.x; x < region.x + region.w; ++x)
                if (at(x, y).maxDifference(other.at(x, y)) > tolerance) ++differing;
        return double(differing) / (double(region.w) * region.h);
    }
    template <class Pred> long count(int x0, int y0, int x1, int y1, Pred pred) const {
        long n = 0;
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x)
                if (pred(at(x, y))) ++n;
        return n;
    }

private:
    sdl::SurfacePtr surface_;
};

// UMBRA_UPDATE_REFERENCES=1 writes the reference pictures anew instead of comparing (look at them
// before committing).
inline bool updatingReferences() {
    const char* v = std::getenv("UMBRA_UPDATE_REFERENCES");
    return v && std::string_view(v) == "1";
}

inline Picture render(Game& game, int width, int height, const sdl::InputMarks& marks = {}) {
    return Picture(
        sdl::renderOffscreen(game, width, height, AssetFinder(game.buildList().dir), testGlyphs(), marks));
}

} // namespace umbra::test
