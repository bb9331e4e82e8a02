#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

namespace umbra {
class Game;
}

namespace umbra::sdl {

// How a canvas of the scene's reference resolution sits on the screen: scaled uniformly to fit and
// centred, so that nothing of the layout is cut off on a screen of another shape.
struct CanvasMapping {
    float scale = 1;
    float offsetX = 0, offsetY = 0;

    static CanvasMapping fit(Vec2 referenceResolution, float width, float height);

    Vec2 toCanvas(float screenX, float screenY) const {
        return {(screenX - offsetX) / scale, (screenY - offsetY) / scale};
    }
    SDL_FPoint toScreen(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
    }
    // A rectangle of the canvas given by its centre and size.
    SDL_FRect rect(Vec2 centre, Vec2 size) const;
};

// The reference resolution that pointer positions are given in: that of the first enabled canvas of
// the running scene (the engine hit-tests every canvas in one space), 1920 x 1080 without one.
Vec2 pointerReference(const Game& game);

} // namespace umbra::sdl
