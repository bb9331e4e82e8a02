#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// The found-object animation: its object is destroyed 5 s (scaled) after it starts.
class FoundObjectsAnimation_Destroy : public Script {
public:
    void start() override;
    // Runs only as its own delayed call.
    void Destroy_Object();

    static void describe(ClassBuilder<FoundObjectsAnimation_Destroy>& b) { b.UMBRA_DELAYED(Destroy_Object); }
};

} // namespace umbra
