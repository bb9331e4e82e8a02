/*
 * Moves the boat in two slider pushes, each followed 10 s later by its own timeline, the second of
 * which leads to the hero's last animation.
 */
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter2.h"

namespace umbra {

// Two pushes move the boat on; each slider is hidden once it has worked.
void DarvikCharacter2::BoatMove(int i) {
    const ComponentRef<Slider>& slider = i == 0 ? SliderTouch : SliderTouch2;
    const Slider* s = slider.get();
    // Every i except 0 takes SliderTouch2 above, so i itself is tested here too. A push needs the
    // slider at 0.8 or more.
    if ((i != 0 && i != 1) || !s || s->value() < 0.8f) return;
    play(walkAnimationName);
    if (i == 0) {
        if (auto* boat = BoatMove_Animation.get()) boat->setTrigger("Move1");
        if (AudioSource* water = audio(LevelFiveAudio::Rowing)) water->play();
        setObjectActive(SliderTouch, false);
        hideObject(LevelFiveObject::FirstPush);
        UMBRA_INVOKE(Fv1, 10);
    } else {
        if (auto* boat = BoatMove_Animation.get()) {
            boat->resetTrigger("Move1");
            boat->setTrigger("Move2");
        }
        if (AudioSource* water = audio(LevelFiveAudio::Rowing)) water->play();
        setObjectActive(SliderTouch2, false);
        hideObject(LevelFiveObject::SecondPush);
        UMBRA_INVOKE(Fv2, 10);
    }
}

void DarvikCharacter2::Fv1() {
    showObject(LevelFiveObject::VoiceTimeline);
    ObjectNumber = at(LevelFiveObject::SecondPush);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 35);
}

void DarvikCharacter2::Fv2() {
    showObject(LevelFiveObject::EndingTimeline);
    // Counted from the second push, Animation2 starts at 10 + 103 = 113 s.
    UMBRA_INVOKE(EndAnimation, 103);
}

void DarvikCharacter2::EndAnimation() {
    play(Animation2);
}

} // namespace umbra
