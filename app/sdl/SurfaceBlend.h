#pragma once

#include <SDL.h>

namespace umbra::sdl {

// Blends `color` at its alpha over `rect` of a 32-bit surface, in place, as SDL's blend mode BLEND
// would (the surface's own alpha, if it has one, becomes a + dst * (1 - a)). The loop runs over bytes,
// which the compiler turns into vector code: many times faster than SDL's software blitters for the
// large translucent covers of the interface. False when the surface is not 32-bit or cannot be locked.
bool blendOver(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

} // namespace umbra::sdl
