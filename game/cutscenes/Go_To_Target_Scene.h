#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// A hop to any scene after a delay. Sent back to the mansion by a game over, it remembers that the
// player lost there, so that Belor comes sooner the next time.
class Go_To_Target_Scene : public Script {
public:
    int Target_Level_Number = 0;
    float Target_Delay = 0;
    // 1.0 with target 40 marks the mansion game over.
    float Game_Over = 0;

    void start() override;
    void Show_Cutscene();

    static void describe(ClassBuilder<Go_To_Target_Scene>& b) {
        b.UMBRA_FIELD(Target_Level_Number)
            .UMBRA_FIELD(Target_Delay)
            .UMBRA_FIELD(Game_Over)
            .UMBRA_DELAYED(Show_Cutscene);
    }
};

} // namespace umbra
