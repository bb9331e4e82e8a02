#include "app/sdl/SurfaceBlend.h"

#include <cstdint>
#include <cstring>

namespace umbra::sdl {

namespace {
// Four pixels at a time in the vector registers every x86-64 and ARM64 processor has.
constexpr int kLanes = 4;
using Pixels = std::uint32_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));

Pixels splat(std::uint32_t v) {
    return Pixels{v, v, v, v};
}
} // namespace

bool blendOver(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    SDL_Rect whole{0, 0, surface->w, surface->h}, area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // The colour in the surface's own byte order, its alpha byte opaque so that a surface with
    // alpha gets SDL's a + dst * (1 - a). Two channels at a time in the halves of 32 bits:
    // s * a + d * (255 - a) + 128 stays below 65536, and (v + (v >> 8)) >> 8 is v / 255 rounded.
    const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
    const std::uint32_t a = color.a;
    const Pixels keep = splat(255 - a), low = splat(0x00ff00ffu);
    const Pixels sourceLow = splat((pixel & 0x00ff00ffu) * a + 0x00800080u);
    const Pixels sourceHigh = splat(((pixel >> 8) & 0x00ff00ffu) * a + 0x00800080u);
    auto blend = [&](Pixels d) {
        Pixels l = (d & low) * keep + sourceLow;
        Pixels h = ((d >> 8) & low) * keep + sourceHigh;
        return (((l + ((l >> 8) & low)) >> 8) & low) | ((h + ((h >> 8) & low)) & ~low);
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
                    std::ptrdiff_t(area.x) * 4;
        int x = 0;
        for (; x + kLanes <= area.w; x += kLanes) {
            Pixels d;
            std::memcpy(&d, row + x * 4, sizeof d);
            d = blend(d);
            std::memcpy(row + x * 4, &d, sizeof d);
        }
        for (; x < area.w; ++x) {
            Pixels d = splat(0);
            std::memcpy(&d, row + x * 4, 4);
            d = blend(d);
            std::memcpy(row + x * 4, &d, 4);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

} // namespace umbra::sdl
