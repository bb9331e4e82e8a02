#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/hero/TriggerTags.h"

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

    static void describe(ClassBuilder<WarningTape>& b) {
        b.tags({trigger_tags::Player}).UMBRA_FIELD(RopeCut_Sound).validate(&WarningTape::problem);
    }
};

} // namespace umbra
