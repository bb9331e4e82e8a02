/*
 * Moves the second level's story along from tagged trigger areas. Entering or leaving an area
 * passes its tag to one static rule table, whose rows act on the hero they are given. The story
 * rows are gated by CutSceneAndBoxStepes and advance it, so their areas take effect in the order
 * 0, 1, 2, 3; the slider gesture that ends the level ignores that counter.
 */
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter_Level2.h"

namespace umbra {

// Each stage runs once, in order; a stage entered early does nothing.
const TriggerTable<DarvikCharacter_Level2>& DarvikCharacter_Level2::triggerRules() {
    using Hero = DarvikCharacter_Level2;
    // Built on the first call and shared from then on; the rows capture nothing and get the hero
    // as h, so no hero's state lives here.
    static const TriggerTable<Hero> table{
        RuleMatch::Every,
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 1; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 1; }},
            {"CutScene1_1", UMBRA_WHEN(h.CutSceneAndBoxStepes == 0),
             [](Hero& h) { h.flash(h.BlackLithing); }},
            {"CutScene1_3", UMBRA_WHEN(h.CutSceneAndBoxStepes == 1),
             [](Hero& h) {
                 if (auto* sound = h.BlackLithingSound.get()) sound->play();
                 h.MoveRight = false;
                 // Brings back after 14 s the buttons hidden below; flash() schedules no such
                 // return.
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 14);
                 h.LeftButton.hide();
                 h.RightButton.hide();
                 h.CutSceneAndBoxStepes = 2;
             }},
            {"CutScene1_4", UMBRA_WHEN(h.CutSceneAndBoxStepes == 2),
             [](Hero& h) { h.flash(h.BlackLithing1_2); }},
            {"CutScene1_5", UMBRA_WHEN(h.CutSceneAndBoxStepes == 3),
             [](Hero& h) { h.flash(h.BlackLithing1_5); }},
        },
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 0; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 0; }},
        },
    };
    return table;
}

std::vector<std::string_view> DarvikCharacter_Level2::comparedTags() {
    return umbra::comparedTags(triggerRules());
}

void DarvikCharacter_Level2::onTriggerEnter(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().enter, *this, other.tag());
}

void DarvikCharacter_Level2::onTriggerExit(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().leave, *this, other.tag());
}

void DarvikCharacter_Level2::flash(const ObjectRef& overlay) {
    overlay.show();
    if (auto* sound = BlackLithingSound.get()) sound->play();
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
    // Closes the row that called and opens the next: going from 0 to 1 shuts CutScene1_1 and
    // readies CutScene1_3.
    ++CutSceneAndBoxStepes;
}

// Anywhere, at any stage: the gesture starts the end of the level, and the next one loads 42 s later.
void DarvikCharacter_Level2::SliderOnDarvik() {
    const Slider* slider = SliderTouch.get();
    // Short of half travel nothing changes, so a value of 0.4 leaves the slider in place for
    // another push.
    if (!slider || slider->value() < 0.5f) return;
    MoveButtonsDisable();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PullOutAnimationName, true);
    TimeLine_2_1.show();
    UMBRA_INVOKE(LitghingImageEffectEnable, 1.5);
    PauseButton.hide();
    UMBRA_INVOKE(LoadingNextLevel, 40);
    // With the slider gone, the gesture cannot schedule the ending a second time.
    setObjectActive(SliderTouch, false);
}

} // namespace umbra
