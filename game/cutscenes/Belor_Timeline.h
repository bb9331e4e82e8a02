#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// Belor's cutscene comes after 60 s in the mansion, or after 10 s once the player has lost there.
class Belor_Timeline : public Script {
public:
    ObjectRef Belor_Open_Timeline;

    void start() override;
    void Belor_Open();

    static void describe(ClassBuilder<Belor_Timeline>& b) {
        b.UMBRA_FIELD(Belor_Open_Timeline).UMBRA_DELAYED(Belor_Open);
    }
};

} // namespace umbra
