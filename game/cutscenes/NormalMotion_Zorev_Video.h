#pragma once

#include "engine/core/Script.h"

namespace umbra {

// The Zorev video back at normal speed.
class NormalMotion_Zorev_Video : public Script {
public:
    void start() override;
};

} // namespace umbra
