#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

namespace umbra {

// Shows the deaths counted in the third-gem scene.
class Death_Number : public Script {
public:
    ComponentRef<Text> Death_Number_Text;

    void start() override;

    static void describe(ClassBuilder<Death_Number>& b) { b.UMBRA_FIELD(Death_Number_Text); }
};

} // namespace umbra
