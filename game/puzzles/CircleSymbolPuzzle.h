#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Holds no behaviour: the circle and triangle symbols are handled by the found-objects panel.
class CircleSymbolPuzzle : public Script {};

} // namespace umbra
