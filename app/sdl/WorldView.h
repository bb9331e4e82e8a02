#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

namespace umbra {
class Game;
}

namespace umbra::sdl {

// What the world camera shows: `halfHeight` world units from the centre to the top edge of the
// screen, y up in the world and down on the screen.
struct WorldView {
    Vec2 centre{};
    float halfHeight = 5;
    float width = 0, height = 0; // output pixels
    Color background{0.08f, 0.08f, 0.1f, 1};

    float pixelsPerUnit() const { return halfHeight > 0 ? height / (2 * halfHeight) : 1; }
    SDL_FPoint toScreen(float x, float y) const {
        float k = pixelsPerUnit();
        return {width / 2 + (x - centre.x) * k, height / 2 - (y - centre.y) * k};
    }
    // The view of an item of a parallax layer that stands at `anchorX`: the item moves along with the
    // camera by `factor` of the camera's offset from it, across only (the camera travels along the
    // level; up and down the layer keeps to the ground the scene gives it).
    WorldView movedWith(float anchorX, float factor) const {
        WorldView v = *this;
        v.centre.x = centre.x + (anchorX - centre.x) * factor;
        return v;
    }
};

// The view of the follow camera (its position and orthographic size) when an active one is enabled,
// else of the first active camera. The background is that of the first active camera.
WorldView findWorldView(const Game& game, float width, float height);

} // namespace umbra::sdl
