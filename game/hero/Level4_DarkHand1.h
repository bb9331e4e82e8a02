#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <string>

namespace umbra {

// The dark hand of level four: switches to its second clip a short time after a button or an event
// of the scene calls it, and keeps it.
class Level4_DarkHand1 : public Script {
public:
    ComponentRef<SkeletonAnimation> skeletonAnimation; // the hand's own, taken when the scene starts
    std::string Animation1;
    std::string Animation2; // the clip the hand switches to
    ObjectRef DarkHand1;

    void start() override;
    void DarkHand1_AnimationNumber2_Click();
    void DarkHand2_AnimationNumber2_Click();
    void DarkHand1_AnimationNumber2();

    static void describe(ClassBuilder<Level4_DarkHand1>& b) {
        b.UMBRA_FIELD(Animation1)
            .UMBRA_FIELD(Animation2)
            .UMBRA_FIELD(DarkHand1)
            .UMBRA_METHOD(DarkHand1_AnimationNumber2_Click)
            .UMBRA_METHOD(DarkHand2_AnimationNumber2_Click)
            .UMBRA_DELAYED(DarkHand1_AnimationNumber2);
    }
};

} // namespace umbra
