#include "app/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace umbra::sdl {

namespace {
// Eight pixels at a time, in 16-bit lanes for the products: one register where the processor has
// 256-bit vectors (the blends are built for those too, picked at load time), two elsewhere.
constexpr int kLanes = 8;
using Pixels = std::uint32_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));
using Halves = std::uint16_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));

[[gnu::always_inline]] inline Pixels splat(std::uint32_t v) {
    return Pixels{} + v;
}

[[gnu::always_inline]] inline Halves lanes(std::uint16_t v) {
    return Halves{} + v;
}

// Each byte of `value` times the same byte of `factor`, plus the same byte of `add` times 255, over
// 255 rounded: the channels of even bytes in the low halves of the 16-bit lanes, those of odd bytes
// in the high ones. v * f + a * 255 + 128 stays below 65536, and (v + (v >> 8)) >> 8 is v / 255
// rounded.
[[gnu::always_inline]] inline Pixels scaleBytes(Pixels value, Pixels factor, Halves evenAdd = lanes(0),
                                                Halves oddAdd = lanes(0)) {
    const Halves v = Halves(value), f = Halves(factor), low = lanes(0xff), half = lanes(128);
    Halves even = (v & low) * (f & low) + evenAdd + half;
    Halves odd = (v >> 8) * (f >> 8) + oddAdd + half;
    even = (even + (even >> 8)) >> 8;
    odd = (odd + (odd >> 8)) & lanes(0xff00);
    return Pixels(even | odd);
}

// The alpha byte of each pixel in all four of its bytes.
[[gnu::always_inline]] inline Pixels alphaBytes(Pixels p) {
    Pixels a = p >> 24;
    return a | (a << 8) | (a << 16) | (a << 24);
}

std::uint8_t* rowOf(SDL_Surface* surface, int y, int x) {
    return static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
           std::ptrdiff_t(x) * 4;
}

// `count` pixels, 1 to 4, into the first lanes; a whole vector is one plain load or store.
[[gnu::always_inline]] inline Pixels load(const void* at, int count) {
    Pixels p = splat(0);
    if (count == kLanes)
        std::memcpy(&p, at, sizeof p);
    else
        for (int i = 0; i < count; ++i)
            std::memcpy(reinterpret_cast<std::uint32_t*>(&p) + i, static_cast<const std::uint32_t*>(at) + i,
                        4);
    return p;
}

[[gnu::always_inline]] inline void store(void* at, Pixels p, int count) {
    if (count == kLanes)
        std::memcpy(at, &p, sizeof p);
    else
        for (int i = 0; i < count; ++i)
            std::memcpy(static_cast<std::uint32_t*>(at) + i, reinterpret_cast<const std::uint32_t*>(&p) + i,
                        4);
}

bool lock(SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 &&
           (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0);
}

void unlock(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Premultiplied source over the destination: s + d * (255 - s.a) / 255, per byte.
[[gnu::always_inline]] inline Pixels over(Pixels destination, Pixels source) {
    return source + scaleBytes(destination, ~alphaBytes(source));
}

} // namespace

#if defined(__x86_64__) && !defined(__clang__)
#define UMBRA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define UMBRA_VECTOR_CLONES
#endif

UMBRA_VECTOR_CLONES bool blendOver(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!lock(surface)) return false;
    SDL_Rect whole{0, 0, surface->w, surface->h}, area;
    if (SDL_IntersectRect(&rect, &whole, &area)) {
        // Its alpha byte opaque, so that a surface with alpha gets SDL's a + dst * (1 - a).
        const std::uint32_t source = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
        const Pixels keep = splat(0x01010101u * std::uint32_t(255 - color.a));
        // The source's share, s * a, of the even and the odd bytes of a pixel.
        Halves evenAdd = lanes(0), oddAdd = lanes(0);
        for (int lane = 0; lane < 2 * kLanes; ++lane) {
            evenAdd[lane] = std::uint16_t(((source >> (lane % 2 * 16)) & 0xff) * color.a);
            oddAdd[lane] = std::uint16_t(((source >> (lane % 2 * 16 + 8)) & 0xff) * color.a);
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            std::uint8_t* row = rowOf(surface, y, area.x);
            for (int x = 0; x < area.w; x += kLanes) {
                int count = std::min(kLanes, area.w - x);
                store(row + x * 4, scaleBytes(load(row + x * 4, count), keep, evenAdd, oddAdd), count);
            }
        }
    }
    unlock(surface);
    return true;
}

void PremultipliedPicture::measure() {
    // Shorter runs of clear or opaque pixels are blended with their neighbours: a run costs a branch.
    constexpr int kShortest = 16;
    runs.clear();
    rows.assign(std::size_t(height) + 1, 0);
    opaque = width > 0 && height > 0;
    auto kindOf = [](std::uint32_t p) {
        return p == 0 ? Run::Clear : p >> 24 == 0xff ? Run::Opaque : Run::Mixed;
    };
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + std::size_t(y) * std::size_t(width);
        rows[std::size_t(y)] = runs.size();
        for (int x = 0; x < width;) {
            Run::Kind kind = kindOf(row[x]);
            int end = x + 1;
            while (end < width && kindOf(row[end]) == kind)
                ++end;
            if (kind != Run::Mixed && end - x < kShortest) kind = Run::Mixed;
            if (kind != Run::Opaque) opaque = false;
            if (!runs.empty() && rows[std::size_t(y)] < runs.size() && runs.back().kind == kind)
                runs.back().end = end;
            else
                runs.push_back({x, end, kind});
            x = end;
        }
    }
    rows[std::size_t(height)] = runs.size();
}

bool blendsInto(const SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000u &&
           surface->format->Gmask == 0x0000ff00u && surface->format->Bmask == 0x000000ffu;
}

UMBRA_VECTOR_CLONES bool blendPicture(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y,
                                      SDL_Color tint) {
    if (!blendsInto(surface) || !lock(surface)) return false;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // The tint's factors in the bytes of a pixel: the colours also carry the alpha's, as the picture's
    // colours carry their own alpha.
    auto times = [&](Uint8 c) { return std::uint32_t((c * tint.a + 127) / 255); };
    const Pixels factor =
        splat((std::uint32_t(tint.a) << 24) | (times(tint.r) << 16) | (times(tint.g) << 8) | times(tint.b));
    const int top = std::max(0, -y), bottom = std::min(picture.height, surface->h - y);
    for (int py = top; py < bottom; ++py) {
        const std::uint32_t* source = picture.pixels.data() + std::size_t(py) * std::size_t(picture.width);
        std::uint8_t* row = rowOf(surface, y + py, x);
        for (std::size_t r = picture.rows[std::size_t(py)]; r < picture.rows[std::size_t(py) + 1]; ++r) {
            const PremultipliedPicture::Run run = picture.runs[r];
            const int begin = std::max(run.begin, -x), end = std::min(run.end, surface->w - x);
            if (run.kind == PremultipliedPicture::Run::Clear || begin >= end) continue;
            if (run.kind == PremultipliedPicture::Run::Opaque && plain) {
                std::memcpy(row + begin * 4, source + begin, std::size_t(end - begin) * 4);
                continue;
            }
            const bool cover = run.kind == PremultipliedPicture::Run::Opaque && tint.a == 255;
            for (int px = begin; px < end; px += kLanes) {
                const int count = std::min(kLanes, end - px);
                Pixels s = load(source + px, count);
                if (!plain) s = scaleBytes(s, factor);
                store(row + px * 4, cover ? s : over(load(row + px * 4, count), s), count);
            }
        }
    }
    unlock(surface);
    return true;
}

} // namespace umbra::sdl
