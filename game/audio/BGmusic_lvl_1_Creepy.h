#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Creepy music of the first level, paused and resumed with the mountain music. One shared player for the
// whole run.
class BGmusic_lvl_1_Creepy : public Script {
public:
    void awake() override;
};

} // namespace umbra
