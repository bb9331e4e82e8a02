#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Second ambience of the building. One shared player for the whole run.
class BuidlingAmbient_2_Sound : public Script {
public:
    void awake() override;
};

} // namespace umbra
