#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Fixes the target frame rate of its scene at 60 when the scene starts; writes no key.
class Set_60_Fps : public Script {
public:
    static constexpr int kFrameRate = 60;
    void start() override;
};

} // namespace umbra
