#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The found-object animation: its object is destroyed 5 s (scaled) after it starts.
class FoundObjectsAnimation_Destroy : public Script {
public:
    void start() override;
    // Runs only as its own delayed call.
    void Destroy_Object();
};

} // namespace umbra
