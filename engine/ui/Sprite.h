#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace umbra {

// A picture in the world, outside the canvases: centred on its object, `size` world units wide and high
// before the object's scale (a negative scale mirrors it). The window draws a placeholder shape with the
// object's name where no picture file is found.
class Sprite : public Component {
public:
    std::string picture;
    Color color;
    Vec2 size{1, 1};
    // Higher orders draw over lower ones; within one order the nearer object (smaller z) draws last.
    int sortingOrder = 0;
};

} // namespace umbra
