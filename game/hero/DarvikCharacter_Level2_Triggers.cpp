#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "game/hero/TriggerTags.h"

namespace umbra {

// Each stage runs once, in order; a stage entered early does nothing.
void DarvikCharacter_Level2::onTriggerEnter(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 1;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 1;
    if (tag == trigger_tags::CutScene1_1 && CutSceneAndBoxStepes == 0) flash(BlackLithing);
    if (tag == trigger_tags::CutScene1_3 && CutSceneAndBoxStepes == 1) {
        if (auto* sound = BlackLithingSound.get()) sound->play();
        MoveRight = false;
        invoke("MoveButtonsEnable", 14);
        LeftButton.hide();
        RightButton.hide();
        CutSceneAndBoxStepes = 2;
    }
    if (tag == trigger_tags::CutScene1_4 && CutSceneAndBoxStepes == 2) flash(BlackLithing1_2);
    if (tag == trigger_tags::CutScene1_5 && CutSceneAndBoxStepes == 3) flash(BlackLithing1_5);
}

void DarvikCharacter_Level2::onTriggerExit(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 0;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 0;
}

void DarvikCharacter_Level2::flash(const ObjectRef& overlay) {
    overlay.show();
    if (auto* sound = BlackLithingSound.get()) sound->play();
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
    ++CutSceneAndBoxStepes;
}

// Anywhere, at any stage: the gesture starts the end of the level, and the next one loads 42 s later.
void DarvikCharacter_Level2::SliderOnDarvik() {
    const Slider* slider = SliderTouch.get();
    if (!slider || slider->value() < 0.5f) return;
    MoveButtonsDisable();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PullOutAnimationName, true);
    TimeLine_2_1.show();
    invoke("LitghingImageEffectEnable", 1.5);
    PauseButton.hide();
    invoke("LoadingNextLevel", 40);
    setObjectActive(SliderTouch, false);
}

} // namespace umbra
