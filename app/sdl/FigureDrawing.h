#pragma once

#include "app/sdl/WorldView.h"
#include "engine/animation/FigureRig.h"

#include <SDL.h>
#include <functional>

namespace umbra {
class GameObject;
class SkeletonAnimation;
} // namespace umbra

namespace umbra::sdl {

// Draws a rigged figure in one pose. `toScreen` maps figure coordinates (figure heights, feet at the
// origin, facing +x) to output pixels; `pixelsPerHeight` is the figure's height on the screen. Every
// colour is multiplied by `tint`.
void drawFigureRig(SDL_Renderer* renderer, const FigureRig& rig, const Pose& pose,
                   const std::function<SDL_FPoint(Vec2)>& toScreen, float pixelsPerHeight, Color tint);

// Draws an animated object in the world: its rig in the pose of its current clip, standing in its
// sprite's box (or the rig's own size), tinted by the sprite's colour, mirrored with its scale.
void drawRiggedObject(SDL_Renderer* renderer, const GameObject& object, const SkeletonAnimation& skeleton,
                      const FigureRig& rig, const WorldView& view);

} // namespace umbra::sdl
