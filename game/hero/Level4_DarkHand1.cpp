/*
 * Both click methods schedule the same switch to Animation2, one after 3 s and the other after 0.1
 * s, on the skeleton fetched in start().
 */
#include "game/hero/Level4_DarkHand1.h"

#include "engine/core/GameObject.h"

namespace umbra {

void Level4_DarkHand1::start() {
    skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
}

void Level4_DarkHand1::DarkHand1_AnimationNumber2_Click() {
    UMBRA_INVOKE(DarkHand1_AnimationNumber2, 3);
}

void Level4_DarkHand1::DarkHand2_AnimationNumber2_Click() {
    UMBRA_INVOKE(DarkHand1_AnimationNumber2, 0.1);
}

void Level4_DarkHand1::DarkHand1_AnimationNumber2() {
    // Without a skeleton the call does nothing.
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(Animation2, true);
}

} // namespace umbra
