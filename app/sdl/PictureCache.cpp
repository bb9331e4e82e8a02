#include "app/sdl/PictureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace umbra::sdl {

namespace {

// Vector pictures are never rasterised wider or higher than this, nor than the window's longer side:
// a floor hundreds of units long is stretched from it rather than drawn tens of thousands of pixels
// wide, and only a window's width of it is on the screen at once.
constexpr int kMaxRasterSide = 2048;

int stepUp(float pixels) {
    // Sizes 8, 10, 13, 17, 22, 28, ...: each step a quarter more than the last.
    float step = 8;
    while (step < pixels)
        step = std::ceil(step * 1.25f);
    return int(step);
}

} // namespace

std::pair<int, int> PictureCache::rasterSize(float width, float height, int limit) {
    return {std::min(stepUp(std::abs(width)), limit), std::min(stepUp(std::abs(height)), limit)};
}

PictureCache::File& PictureCache::file(std::string_view name) {
    std::string key(name);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    File f;
    f.path = finder_.picture(name);
    if (!f.path) {
        log().debug(fmt::format("no picture file named \"{}\": drawing a placeholder", name));
    } else if (f.path->extension() == ".svg") {
        f.vector = true;
    } else {
        f.bitmap.reset(IMG_LoadTexture(renderer_, f.path->c_str()));
        if (f.bitmap)
            SDL_SetTextureBlendMode(f.bitmap.get(), SDL_BLENDMODE_BLEND);
        else
            log().warn(fmt::format("picture {} does not load ({}): drawing a placeholder", f.path->string(),
                                   IMG_GetError()));
    }
    return files_.emplace(std::move(key), std::move(f)).first->second;
}

SDL_Texture* PictureCache::texture(std::string_view name, float width, float height) {
    File& f = file(name);
    if (!f.vector) return f.bitmap.get();
    int limit = kMaxRasterSide;
    if (outputWidth_ > 0) limit = std::min(limit, std::max(outputWidth_, outputHeight_));
    auto [w, h] = rasterSize(width, height, limit);
    return rasterise(*f.path, w, h);
}

SDL_Texture* PictureCache::rasterise(const std::filesystem::path& path, int width, int height) {
    std::string key = fmt::format("{}@{}x{}", path.string(), width, height);
    if (auto it = rasters_.find(key); it != rasters_.end()) return it->second.get();
    TexturePtr tex;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    // The rasteriser keeps the drawing's own aspect inside the asked size; the texture is then
    // stretched to the drawn box, which is the aspect a picture is made for.
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (surface) tex.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (tex) {
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        // Long strips (floors, fog, skies) are stretched past their raster: smoothly, not in blocks.
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    } else {
        log().warn(fmt::format("picture {} does not load ({}): drawing a placeholder", path.string(),
                               SDL_GetError()));
    }
    return rasters_.emplace(std::move(key), std::move(tex)).first->second.get();
}

const FigureRig* PictureCache::figure(std::string_view objectName) {
    std::string key(objectName);
    auto it = figures_.find(key);
    if (it == figures_.end()) {
        std::optional<FigureRig> rig;
        if (auto file = finder_.figure(objectName)) {
            try {
                rig = FigureRig::load(*file);
            } catch (const std::runtime_error& e) {
                log().warn(fmt::format("{}: drawing a placeholder figure", e.what()));
            }
        }
        it = figures_.emplace(std::move(key), std::move(rig)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void PictureCache::setOutputSize(int width, int height) {
    if (width == outputWidth_ && height == outputHeight_) return;
    outputWidth_ = width;
    outputHeight_ = height;
    rasters_.clear();
}

} // namespace umbra::sdl
