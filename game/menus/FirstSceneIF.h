#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// The router scene: a player who has never reached a chapter scene goes through the notice scene,
// everyone else straight to the chapter menu.
class FirstSceneIF : public Script {
public:
    int LevelSave = 0;

    void start() override;

    static void describe(ClassBuilder<FirstSceneIF>& b) { b.UMBRA_FIELD(LevelSave); }
};

} // namespace umbra
