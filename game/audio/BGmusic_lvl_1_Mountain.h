#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Mountain music of the first level. One shared player for the whole run.
class BGmusic_lvl_1_Mountain : public Script {
public:
    void awake() override;
};

} // namespace umbra
