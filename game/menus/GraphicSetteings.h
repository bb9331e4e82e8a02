#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <vector>

namespace umbra {

// Episode one's two-level graphics switch: the objects drawn only at the high level.
class GraphicSetteings : public Script {
public:
    std::vector<ObjectRef> GraphicyObjects;

    // "QualityLevel" 0 hides every object, 1 shows every one, other values change nothing.
    void start() override;
    // Show / hide every object; no key is written.
    void HighGraphic();
    void LowGraphic();

    static void describe(ClassBuilder<GraphicSetteings>& b) {
        b.UMBRA_FIELD(GraphicyObjects).UMBRA_METHOD(HighGraphic).UMBRA_METHOD(LowGraphic);
    }
};

} // namespace umbra
