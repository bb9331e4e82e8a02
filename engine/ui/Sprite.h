#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace umbra {

// A picture in the world, outside the canvases: `size` world units wide and high before the object's
// scale (a negative scale mirrors it), its `pivot` on the object's origin. The window draws a placeholder
// shape with the object's name where no picture file is found.
class Sprite : public Component {
public:
    std::string picture;
    Color color;
    Vec2 size{1, 1};
    // The point of the picture on the object's origin, in fractions of its size from its lower left
    // corner: the middle by default, [0.5, 0] for a figure standing on its origin.
    Vec2 pivot{0.5f, 0.5f};
    // Higher orders draw over lower ones; within one order the nearer object (smaller z) draws last.
    int sortingOrder = 0;

    // The picture's lower left and upper right corners in the object's own units.
    Vec2 lowerCorner() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 upperCorner() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
};

} // namespace umbra
