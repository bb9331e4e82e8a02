#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Script.h"

#include <string>

namespace umbra {

// Warning tape that hangs still until the hero walks into it, then tears with a sound.
class WarningTape : public Script {
public:
    // Its sound plays when it is shown.
    ObjectRef RopeCut_Sound;

    void start() override;
    void onTriggerEnter(GameObject& other) override;

    std::string problem() const;
};

} // namespace umbra
