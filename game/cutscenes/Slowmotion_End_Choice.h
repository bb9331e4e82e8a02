#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <string>

namespace umbra {

// Slow motion for the final choice, with its sound. The time scale is global: it lasts, across scene
// loads too, until another script sets it.
class Slowmotion_End_Choice : public Script {
public:
    ComponentRef<AudioSource> SlowMotion_Audio;
    float Target_Slow_Time = 0.1f;

    static std::string problem(const Slowmotion_End_Choice& slow);

    void start() override;

    static void describe(ClassBuilder<Slowmotion_End_Choice>& b) {
        b.UMBRA_FIELD(SlowMotion_Audio)
            .UMBRA_FIELD(Target_Slow_Time)
            .validate(&Slowmotion_End_Choice::problem);
    }
};

} // namespace umbra
