#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The found-objects panel: four inventory slots kept in saved keys, and the objective hint.
class FoundObjects : public Script {};

} // namespace umbra
