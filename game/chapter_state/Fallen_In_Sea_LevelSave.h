#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// A scene without a hero that is still a continue point: it saves its own build index.
class Fallen_In_Sea_LevelSave : public Script {
public:
    int This_Level_Number = 0;

    void start() override;

    static void describe(ClassBuilder<Fallen_In_Sea_LevelSave>& b) { b.UMBRA_FIELD(This_Level_Number); }
};

} // namespace umbra
