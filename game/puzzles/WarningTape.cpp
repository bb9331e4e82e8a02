/*
 * Switches the tape's animator off at the start and on again when an object with the player's tag
 * enters. Both steps use the animator unchecked, which is why problem() demands one.
 */
#include "game/puzzles/WarningTape.h"

#include "engine/animation/FrameAnimator.h"
#include "game/hero/TriggerTags.h"

namespace umbra {

void WarningTape::start() {
    gameObject().getComponent<FrameAnimator>()->setEnabled(false);
}

void WarningTape::onTriggerEnter(GameObject& other) {
    if (other.tag() != trigger_tags::Player) return;
    gameObject().getComponent<FrameAnimator>()->setEnabled(true);
    RopeCut_Sound.show();
}

std::string WarningTape::problem() const {
    return gameObject().getComponent<FrameAnimator>() ? "" : "needs the tape's FrameAnimator on its object";
}

} // namespace umbra
