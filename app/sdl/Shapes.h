#pragma once

#include "engine/core/Math.h"

#include <SDL.h>
#include <array>
#include <span>

namespace umbra::sdl {

SDL_Color toSdl(Color c);

// Filled shapes through SDL's geometry call, so that they turn and mirror with their objects.
void fillPolygon(SDL_Renderer* r, std::span<const SDL_FPoint> convex, SDL_Color color);
void fillQuad(SDL_Renderer* r, const std::array<SDL_FPoint, 4>& corners, SDL_Color color);
// A picture mapped onto four corners: upper left, upper right, lower right, lower left of the picture.
void texturedQuad(SDL_Renderer* r, SDL_Texture* t, const std::array<SDL_FPoint, 4>& corners, SDL_Color tint);
void outlinePolygon(SDL_Renderer* r, std::span<const SDL_FPoint> points, SDL_Color color);
void fillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color);
void outlineRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, float thickness);
void fillCircle(SDL_Renderer* r, SDL_FPoint centre, float radius, SDL_Color color);

} // namespace umbra::sdl
