#include "app/sdl/FillCache.h"

#include "app/sdl/Shapes.h"
#include "app/sdl/SurfaceBlend.h"

#include <cmath>
#include <vector>

namespace umbra::sdl {

namespace {
// Below this many pixels a blended fill costs less than keeping a texture for it.
constexpr int kSmallest = 128 * 128;
constexpr std::uint64_t kKeepFrames = 60;
} // namespace

void FillCache::fill(const SDL_FRect& rect, SDL_Color color) {
    SDL_Rect r{int(std::lround(rect.x)), int(std::lround(rect.y)), int(std::lround(rect.w)),
               int(std::lround(rect.h))};
    if (color.a == 255 || color.a == 0 || r.w * r.h < kSmallest) {
        if (color.a != 0) fillRect(renderer_, rect, color);
        return;
    }
    if (target_ && SDL_RenderFlush(renderer_) == 0 && blendOver(target_, r, color)) return;
    // An opaque texture of the colour, blended by a constant alpha: SDL's software renderer blends a
    // whole surface at one alpha three times faster than it blends pixel by pixel.
    std::uint32_t rgb = (std::uint32_t(color.r) << 16) | (std::uint32_t(color.g) << 8) | color.b;
    auto key = std::make_tuple(r.w, r.h, rgb | (std::uint32_t(color.a) << 24));
    Entry& e = fills_[key];
    if (!e.texture) {
        e.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, r.w, r.h));
        if (!e.texture) {
            fills_.erase(key);
            fillRect(renderer_, rect, color);
            return;
        }
        std::vector<std::uint32_t> pixels(std::size_t(r.w) * std::size_t(r.h), 0xff000000u | rgb);
        SDL_UpdateTexture(e.texture.get(), nullptr, pixels.data(), r.w * int(sizeof(std::uint32_t)));
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(e.texture.get(), color.a);
    }
    e.lastUsed = frame_;
    SDL_RenderCopy(renderer_, e.texture.get(), nullptr, &r);
}

void FillCache::endFrame() {
    ++frame_;
    std::erase_if(fills_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

} // namespace umbra::sdl
