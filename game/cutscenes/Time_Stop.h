#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Time nearly stands still, as in the pause: delayed calls and timelines in scaled time hardly move.
class Time_Stop : public Script {
public:
    void start() override;
};

} // namespace umbra
