#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// Belor appears everywhere: every 6 s one of the first five apparition timelines, chosen at random,
// plays from its start, for as long as the scene runs.
class Belor_Evry_Where : public Script {
public:
    std::vector<ObjectRef> Belor_Timelines;
    int Random_Timeline = 0;
    int Random_Timeline_0 = 0;
    int Random_Timeline_1 = 0;
    int Random_Timeline_2 = 0;
    int Random_Timeline_3 = 0;
    int Random_Timeline_4 = 0;
    int Random_Timeline_5 = 0;

    // Only the first five timelines are ever drawn.
    static constexpr int kDrawn = 5;
    static constexpr double kEvery = 6;

    static std::string problem(const Belor_Evry_Where& belor);

    void start() override;
    void Random_Belor_Timeline();
    void Random_Belor_Timeline_0();
    void Random_Belor_Timeline_1();
    void Random_Belor_Timeline_2();
    void Random_Belor_Timeline_3();
    void Random_Belor_Timeline_4();
    void Random_Belor_Timeline_5();

private:
    void hideAll();
    // One step of the cycle: a fresh draw, then the next step in 6 s.
    void appear(std::string_view step, std::string_view next);

public:
    static void describe(ClassBuilder<Belor_Evry_Where>& b) {
        b.UMBRA_FIELD(Belor_Timelines)
            .UMBRA_FIELD(Random_Timeline)
            .UMBRA_FIELD(Random_Timeline_0)
            .UMBRA_FIELD(Random_Timeline_1)
            .UMBRA_FIELD(Random_Timeline_2)
            .UMBRA_FIELD(Random_Timeline_3)
            .UMBRA_FIELD(Random_Timeline_4)
            .UMBRA_FIELD(Random_Timeline_5)
            .UMBRA_DELAYED(Random_Belor_Timeline)
            .UMBRA_DELAYED(Random_Belor_Timeline_0)
            .UMBRA_DELAYED(Random_Belor_Timeline_1)
            .UMBRA_DELAYED(Random_Belor_Timeline_2)
            .UMBRA_DELAYED(Random_Belor_Timeline_3)
            .UMBRA_DELAYED(Random_Belor_Timeline_4)
            .UMBRA_DELAYED(Random_Belor_Timeline_5)
            .validate(&Belor_Evry_Where::problem);
    }
};

} // namespace umbra
