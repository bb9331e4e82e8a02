#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Background music of the Zorev video scenes. One shared player for the whole run.
class ZorevVideo_BG_Music : public Script {
public:
    void awake() override;
};

} // namespace umbra
