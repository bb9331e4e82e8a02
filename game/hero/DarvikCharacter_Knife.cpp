#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter.h"

namespace umbra {

// The knife stands in a rock: touched once, then pulled with three sliders in turn.

void DarvikCharacter::ClickOnKnife() {
    if (auto* sound = Level1Knife.get()) {
        sound->stop();
        sound->play();
    }
    setObjectActive(SliderTouch2, true);
    ObjectNumber = at(LevelOneObject::PullHint);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 2);
}

// A pull counts only at its own stage, with the hero at the knife and the slider drawn far enough.
bool DarvikCharacter::pullAllowed(const ComponentRef<Slider>& slider, int stage) const {
    const Slider* s = slider.get();
    return s && Timline1_1LoopNumber == stage && ClickBox == 1 && s->value() >= 0.8f;
}

void DarvikCharacter::putAtKnife() {
    Character.setPosition({39.83232f, -0.1548805f, 0});
    Character.setLocalScale({1, 1, 1});
}

void DarvikCharacter::SliderOnKnife2() {
    if (!pullAllowed(SliderTouch2, 1)) return;
    putAtKnife();
    if (auto* sound = Level1Knife.get()) sound->stop();
    MoveButtonsDisable();
    TimeLine_1_1.show();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PullOutAnimationName, true);
    UMBRA_INVOKE(MoveButtonsEnable, 5);
    PauseButton.hide();
    setObjectActive(SliderTouch2, false);
    ObjectNumber = at(LevelOneObject::SecondPullSlider);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 4);
    hideObject(LevelOneObject::PullHint);
    Timline1_1LoopNumber = 2;
    UMBRA_INVOKE(Cutscene1_Timline1_1Desable, 5);
}

void DarvikCharacter::SliderOnKnife3() {
    if (!pullAllowed(SliderTouch3, 2)) return;
    putAtKnife();
    MoveButtonsDisable();
    TimeLine_1_1.show();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PullOutAnimationName, true);
    UMBRA_INVOKE(MoveButtonsEnable, 5);
    PauseButton.hide();
    setObjectActive(SliderTouch3, false);
    ObjectNumber = at(LevelOneObject::FinalPullSlider);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 4);
    Timline1_1LoopNumber = 3;
    UMBRA_INVOKE(Cutscene1_Timline1_1Desable, 5);
}

// The final pull: the flash at 8.5 s, the rock gone at 9.5 s, the knife in a slot at 17 s.
void DarvikCharacter::SliderOnKnife() {
    if (!pullAllowed(SliderTouch, 3)) return;
    putAtKnife();
    Timline1_1LoopNumber = 4;
    MoveButtonsDisable();
    TimeLine_1_2.show();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PullOutAnimationName2, true);
    UMBRA_INVOKE(LitghingImageEffectEnable, 8.5);
    UMBRA_INVOKE(MoveButtonsEnable, 17);
    Knife1 = 1;
    UMBRA_INVOKE(ObtainedItem, 17);
    Knife.hide();
    PauseButton.hide();
    setObjectActive(SliderTouch, false);
    hideObject(LevelOneObject::PullHint);
}

void DarvikCharacter::Cutscene1_Timline1_1Desable() {
    TimeLine_1_1.hide();
}

void DarvikCharacter::LitghingImageEffectEnable() {
    LitghingImageEffect.show();
    UMBRA_INVOKE(LitghingImageEffectDesable, 1);
}

void DarvikCharacter::LitghingImageEffectDesable() {
    PauseButton.show();
    Rock_Knife.hide();
    LitghingImageEffect.hide();
}

} // namespace umbra
