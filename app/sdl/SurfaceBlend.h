#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace umbra::sdl {

// Blends `color` at its alpha over `rect` of a 32-bit surface, in place, as SDL's blend mode BLEND
// would (the surface's own alpha, if it has one, becomes a + dst * (1 - a)). The loop runs over bytes,
// which the compiler turns into vector code: many times faster than SDL's software blitters for the
// large translucent covers of the interface. False when the surface is not 32-bit or cannot be locked.
bool blendOver(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

// A picture ready to be blended as it is, pixel for pixel: 0xAARRGGBB with the colour already
// multiplied by the alpha, each row cut into runs of clear, opaque and other pixels.
struct PremultipliedPicture {
    struct Run {
        enum Kind : std::uint8_t { Clear, Opaque, Mixed };
        int begin = 0, end = 0;
        Kind kind = Mixed;
    };
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<Run> runs;
    std::vector<std::size_t> rows; // row y's runs are runs[rows[y]] up to runs[rows[y + 1]]
    bool opaque = false;           // every pixel fully covers what is under it

    // Fills `runs`, `rows` and `opaque` from the pixels.
    void measure();
};

// Whether the picture blends can write to the surface: 32 bits a pixel, red, green and blue in the
// bytes of 0x00RRGGBB (SDL's ARGB8888 and RGB888, the window surfaces of X11 and Wayland).
bool blendsInto(const SDL_Surface* surface);

// Blends the picture with its top left corner at (x, y) of the surface, cut to the surface, tinted
// as SDL's colour and alpha modulation would (`tint` 255, 255, 255, 255 leaves it as it is); the
// surface's alpha, if it has one, becomes a + dst * (1 - a). Clear spans are skipped and opaque
// pixels copied. False when the surface is not one `blendsInto` accepts or cannot be locked.
bool blendPicture(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y,
                  SDL_Color tint = {255, 255, 255, 255});

} // namespace umbra::sdl
