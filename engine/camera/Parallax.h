#pragma once

#include "engine/core/Component.h"

#include <string>

namespace umbra {

// A layer of the world between the far sky and the play plane. The window draws each item of the layer
// (each child of its object, with all it holds) moved across along with the camera by `factor` of the
// camera's offset from the item: 0 keeps it on the play plane, 1 fixes it to the screen like the sky, 0.5
// lets it drift past at half the camera's speed. An item stands where the scene puts it while the camera is
// on it, so a layer is laid out as the player meets it; rows of items close up as they drift. Only the
// drawing moves: transforms, bodies and every headless run stay as they are.
class Parallax : public Component {
public:
    float factor = 0;

    static std::string problem(const Parallax& p) {
        return p.factor >= 0 && p.factor <= 1 ? "" : "factor is not from 0 to 1";
    }
};

} // namespace umbra
