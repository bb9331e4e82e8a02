#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Pauses (Set_Sound 0) or resumes (1) the building's first ambience when its object becomes active;
// the scene can also bind Pause_ambient and UnPause_ambient.
class BuildingAmbient_Pasuse : public Script {
public:
    int Set_Sound = 0;

    void start() override;
    void Pause_ambient();
    void UnPause_ambient();

    static void describe(ClassBuilder<BuildingAmbient_Pasuse>& b) {
        b.UMBRA_FIELD(Set_Sound).UMBRA_METHOD(Pause_ambient).UMBRA_METHOD(UnPause_ambient);
    }
};

} // namespace umbra
