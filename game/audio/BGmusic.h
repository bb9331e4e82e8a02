#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Background music. One shared player for the whole run.
class BGmusic : public Script {
public:
    void awake() override;
};

} // namespace umbra
