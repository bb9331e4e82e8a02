#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Fixes the target frame rate of its scene at 120 when the scene starts; writes no key.
class Set_120_Fps : public Script {
public:
    static constexpr int kFrameRate = 120;
    void start() override;
};

} // namespace umbra
