#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Slow motion in the Zorev video, with its sound, until NormalMotion_Zorev_Video or another script
// sets the time scale again, in this scene or a later one.
class Slowmotion_Zorev_Video : public Script {
public:
    ComponentRef<AudioSource> SlowMotion_Audio;

    void start() override;

    static void describe(ClassBuilder<Slowmotion_Zorev_Video>& b) { b.UMBRA_FIELD(SlowMotion_Audio); }
};

} // namespace umbra
