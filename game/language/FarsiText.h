#pragma once

#include "engine/core/Script.h"

#include <string>

namespace umbra {

// The Farsi line of a scene text whose English stands in the scene. Episode two's story scenes own
// their texts as scene data, so each carries its own translation instead of a script's text table.
class FarsiText : public Script {
public:
    // Logical order, as a translator types it; the display form is made when it is shown.
    std::string Line;

    void start() override;
    static std::string problem(const FarsiText& text);
};

// Farsi reads from the right, so a line anchored on the left moves to the right; centred stays.
int mirroredAlignment(int alignment);

} // namespace umbra
