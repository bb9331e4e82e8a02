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

// Two channels at a time in the halves of 32 bits: s * a + d * (255 - a) + 128 stays below 65536,
// and (v + (v >> 8)) >> 8 is v / 255 rounded. `source` is the opaque source pixel, `alpha` its alpha.
Pixels blend(Pixels destination, Pixels source, Pixels alpha) {
    const Pixels low = splat(0x00ff00ffu), half = splat(0x00800080u), keep = splat(255) - alpha;
    Pixels l = (destination & low) * keep + (source & low) * alpha + half;
    Pixels h = ((destination >> 8) & low) * keep + ((source >> 8) & low) * alpha + half;
    return (((l + ((l >> 8) & low)) >> 8) & low) | ((h + ((h >> 8) & low)) & ~low);
}

std::uint8_t* rowOf(SDL_Surface* surface, int y, int x) {
    return static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
           std::ptrdiff_t(x) * 4;
}

// Runs `blendAt(destination, x)` over pixels x0 .. x0 + width - 1 of a row, four at a time.
template <class BlendAt> void blendRow(std::uint8_t* row, int width, BlendAt blendAt) {
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        Pixels d;
        std::memcpy(&d, row + x * 4, sizeof d);
        d = blendAt(d, x);
        std::memcpy(row + x * 4, &d, sizeof d);
    }
    for (; x < width; ++x) {
        Pixels d = splat(0);
        std::memcpy(&d, row + x * 4, 4);
        d = blendAt(d, x);
        std::memcpy(row + x * 4, &d, 4);
    }
}

bool lock(SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 &&
           (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0);
}

void unlock(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

} // namespace

bool blendOver(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!lock(surface)) return false;
    SDL_Rect whole{0, 0, surface->w, surface->h}, area;
    if (SDL_IntersectRect(&rect, &whole, &area)) {
        // Its alpha byte opaque, so that a surface with alpha gets SDL's a + dst * (1 - a).
        const Pixels source = splat(SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255));
        const Pixels alpha = splat(color.a);
        for (int y = area.y; y < area.y + area.h; ++y)
            blendRow(rowOf(surface, y, area.x), area.w,
                     [&](Pixels d, int) { return blend(d, source, alpha); });
    }
    unlock(surface);
    return true;
}

bool blendGreyLayer(SDL_Surface* surface, const GreyLayer& layer) {
    if (!surface || layer.width != surface->w || layer.height != surface->h || !lock(surface)) return false;
    const Pixels colour = splat(surface->format->Rmask | surface->format->Gmask | surface->format->Bmask);
    for (int y = 0; y < surface->h; ++y) {
        const std::uint32_t* row = layer.pixels.data() + std::size_t(y) * std::size_t(layer.width);
        blendRow(rowOf(surface, y, 0), surface->w, [&](Pixels d, int x) {
            Pixels p = splat(row[x]);
            if (x + kLanes <= layer.width) std::memcpy(&p, row + x, sizeof p);
            const Pixels g = p & 0xff;
            // The grey in every colour byte, the other byte opaque.
            return blend(d, ((g | (g << 8) | (g << 16) | (g << 24)) & colour) | ~colour, p >> 24);
        });
    }
    unlock(surface);
    return true;
}

} // namespace umbra::sdl
