#pragma once

#include "engine/core/Script.h"

namespace umbra {

// Marks the phone-booth sequence as finished, so that the park comes back without it.
class Phone_Booth_End : public Script {
public:
    void start() override;
};

} // namespace umbra
