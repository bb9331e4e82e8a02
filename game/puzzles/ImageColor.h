#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace umbra {

// Draws the UI image of an object in a colour. An object that is gone, or that has no image, is
// skipped with a log line.
void setImageColor(GameObject* element, Color color);

} // namespace umbra
