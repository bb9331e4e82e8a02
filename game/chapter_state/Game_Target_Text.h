#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/FoundObjects.h"

#include <string>

namespace umbra {

// A new objective hint: when its object becomes active it saves the hint, shows it on the panel and
// hides its own object 4 s later.
class Game_Target_Text : public Script {
public:
    ComponentRef<Text> Target_Text;
    ComponentRef<FoundObjects> FoundObject_Code;
    std::string Target_Text_String;

    void start() override;
    void DisActive_Object();

    static void describe(ClassBuilder<Game_Target_Text>& b) {
        b.UMBRA_FIELD(Target_Text)
            .UMBRA_FIELD(FoundObject_Code)
            .UMBRA_FIELD(Target_Text_String)
            .UMBRA_DELAYED(DisActive_Object);
    }
};

} // namespace umbra
