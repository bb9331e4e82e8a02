#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// The first-time controls help: plays once after each chapter entry save (which writes
// "ButtonsHelp" 0), then stays hidden.
class HelpButtons : public Script {
public:
    ObjectRef Timeline_First;

    void start() override;

    static void describe(ClassBuilder<HelpButtons>& b) { b.UMBRA_FIELD(Timeline_First); }
};

} // namespace umbra
