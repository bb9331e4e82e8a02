#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Taking the first gem: saved when its object becomes active, and the video music comes back.
class Gem_Take_Save : public Script {
public:
    void start() override;
};

} // namespace umbra
