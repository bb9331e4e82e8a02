#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// A button that only turns: a quarter turn counter-clockwise a press. It keeps and saves nothing.
class ServerDirection : public Script {
public:
    // Set in the scene; nothing reads it.
    ObjectRef This_Direction;

    void Click_Rotation();

    static void describe(ClassBuilder<ServerDirection>& b) {
        b.UMBRA_FIELD(This_Direction).UMBRA_METHOD(Click_Rotation);
    }
};

} // namespace umbra
