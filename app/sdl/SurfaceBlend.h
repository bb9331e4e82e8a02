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

// A picture of greys with an alpha of their own, row by row: a pixel holds its alpha in the top
// byte and its grey in the bottom one.
struct GreyLayer {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Blends the layer over the whole surface, pixel by pixel as blendOver does; false when the sizes
// differ or the surface is not 32-bit.
bool blendGreyLayer(SDL_Surface* surface, const GreyLayer& layer);

} // namespace umbra::sdl
