/*
 * Fits a canvas to the screen with one scale and one offset, and finds the resolution that pointer
 * positions are measured in.
 */
#include "app/sdl/CanvasMapping.h"

#include "engine/core/Game.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace umbra::sdl {

CanvasMapping CanvasMapping::fit(Vec2 reference, float width, float height) {
    CanvasMapping m;
    // An empty side keeps the identity mapping, so toCanvas never divides by a zero scale from
    // here.
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return m;
    m.scale = std::min(width / reference.x, height / reference.y);
    // A 1920 x 1080 canvas on a 1920 x 1200 screen gets scale 1 and offsetY 60.
    m.offsetX = (width - reference.x * m.scale) / 2;
    m.offsetY = (height - reference.y * m.scale) / 2;
    return m;
}

SDL_FRect CanvasMapping::rect(Vec2 centre, Vec2 size) const {
    SDL_FPoint c = toScreen(centre);
    float w = size.x * scale, h = size.y * scale;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Vec2 pointerReference(const Game& game) {
    for (const auto& o : game.objects())
        if (auto* c = o->getComponent<Canvas>();
            c && c->enabled() && !o->destroyed() && o->activeInHierarchy())
            return c->referenceResolution;
    return Canvas{}.referenceResolution;
}

} // namespace umbra::sdl
