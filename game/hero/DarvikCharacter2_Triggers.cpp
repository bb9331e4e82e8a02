/*
 * Ties the tag of a trigger area to what happens when the hero enters or leaves it. The two
 * trigger callbacks pass the other object's tag to runTriggerRules, each with its own list from
 * one shared table. A matching rule then works on the hero it is given, partly at once and partly
 * through delayed calls. The tags published for the hero are drawn from the same table, and the
 * rules that kill him take their text from setCauseOfDeath.
 */
#include "engine/core/Game.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/TriggerRules.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"

namespace umbra {

// The lambdas capture nothing and get the hero as h, so one static table, built on the first call,
// serves every instance. The first list is for entering and the second for leaving. A rule with
// nullptr in the middle has no condition beyond its tag.
const TriggerTable<DarvikCharacter2>& DarvikCharacter2::triggerRules() {
    using Hero = DarvikCharacter2;
    static const TriggerTable<Hero> table{
        RuleMatch::Every,
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 1; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 1; }},
            {"Swamp", nullptr,
             [](Hero& h) {
                 h.GameOver();
                 // Levels three and four each list their turbines first.
                 if (h.Level_Number == 3)
                     h.setArea(Hero::LevelThreeArea::Turbines, false);
                 else
                     h.setArea(Hero::LevelFourArea::Turbines, false);
                 h.setCauseOfDeath(hero_texts::kTurbineBlades.english, hero_texts::kTurbineBlades.farsi);
                 h.play(h.Animation6);
                 h.PickUpSound();
             }},
            {"CutScene1_1", UMBRA_WHEN(h.Level_Number == 3),
             [](Hero& h) {
                 h.hideObject(Hero::LevelThreeObject::HomeDoorClosed);
                 h.showObject(Hero::LevelThreeObject::HomeDoorOpen);
                 h.MoveButtonsDisable();
                 h.pauseBackground();
                 // Both delays count from entering the area, so the buttons come back 3 s before
                 // AudiosPlay runs.
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 27);
                 UMBRA_INVOKE_ON(h, AudiosPlay, 30);
             }},
            {"CutScene1_3", UMBRA_WHEN(h.Level_Number == 3),
             [](Hero& h) {
                 h.hideObject(Hero::LevelThreeObject::FireGlow);
                 h.hideObject(Hero::LevelThreeObject::Smoke);
                 h.showObject(Hero::LevelThreeObject::ExplosionFlash);
                 h.MoveButtonsDisable();
                 h.pauseBackground();
                 // The delays run side by side from the moment of entry, whatever their order
                 // here: Explosion at 11 s, then Explosion3 and AudiosPlay at 40 s.
                 UMBRA_INVOKE_ON(h, Explosion3, 40);
                 UMBRA_INVOKE_ON(h, AudiosPlay, 40);
                 h.faceRight();
                 h.PauseButton.hide();
                 UMBRA_INVOKE_ON(h, Explosion, 11);
                 h.showObject(Hero::LevelThreeObject::ExplosionTimeline);
             }},
            {"GroundWater", nullptr,
             [](Hero& h) {
                 h.setCauseOfDeath(hero_texts::kDrownedInSeaWater.english,
                                   hero_texts::kDrownedInSeaWater.farsi);
                 // The text is set at once and GameOver follows 0.01 s later, so the cause is in
                 // place by then.
                 UMBRA_INVOKE_ON(h, GameOver, 0.01);
             }},
            // The bridge holds only at the other gait: speeds are compared exactly, either way.
            {"Bridge_Run",
             UMBRA_WHEN(h.HorizontalMove == h.SpeedRunning || h.HorizontalMove == -h.SpeedRunning),
             [](Hero& h) { h.giveWay("Fall1"); }},
            {"Bridge_Slow", UMBRA_WHEN(h.HorizontalMove == h.Speed || h.HorizontalMove == -h.Speed),
             [](Hero& h) { h.giveWay("Fall2"); }},
            {"AfterBridge", nullptr,
             [](Hero& h) {
                 if (AudioSource* crossed = h.audio(Hero::LevelFourAudio::BridgeCrossed)) crossed->play();
                 if (AudioSource* loop = h.audio(Hero::LevelFourAudio::AfterHandLoop)) loop->stop();
                 h.MoveButtonsDisable();
                 if (auto* bridge = h.Bridge_Animation.get()) bridge->setTrigger("Fall3");
                 // Switched off from within its own rule, so that walking back does not start the
                 // sequence again.
                 h.setArea(Hero::LevelFourArea::AfterBridge, false);
                 h.faceLeft();
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 2);
                 if (auto* cam = h.vcam.get()) {
                     cam->orthographicSize = 60;
                     // The dead zone starts at 0 here. The CamHeight area, switched on below,
                     // raises it to 3 while the hero is inside, and its leave rule brings back 0.
                     cam->deadZoneHeight = 0;
                 }
                 h.ObjectNumber = at(Hero::LevelFourObject::DarkCreature2);
                 UMBRA_INVOKE_ON(h, DarkCreature_1, 5);
                 h.setArea(Hero::LevelFourArea::CamHeight, true);
             }},
            {"Cam_Height", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->deadZoneHeight = 3;
             }},
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->deadZoneWidth = 0.8f;
             }},
            {"CloserShot", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->orthographicSize = 60;
             }},
            {"DC_2", nullptr,
             [](Hero& h) {
                 h.DarkCreature_2();
                 h.setArea(Hero::LevelFourArea::DarkCreature2, false);
             }},
        },
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 0; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 0; }},
            {"Cam_Height", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->deadZoneHeight = 0;
             }},
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 // Leaving sets a fixed 0 instead of restoring an earlier width, so a different
                 // starting width is lost after the first visit.
                 if (auto* cam = h.vcam.get()) cam->deadZoneWidth = 0;
             }},
            {"CloserShot", nullptr,
             [](Hero& h) {
                 // This is a fixed value as well: the 60 set by AfterBridge becomes 70 once the
                 // hero leaves a CloserShot area.
                 if (auto* cam = h.vcam.get()) cam->orthographicSize = 70;
             }},
        },
    };
    return table;
}

std::vector<std::string_view> DarvikCharacter2::comparedTags() {
    // The umbra:: is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return umbra::comparedTags(triggerRules());
}

void DarvikCharacter2::onTriggerEnter(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().enter, *this, other.tag());
}

void DarvikCharacter2::onTriggerExit(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().leave, *this, other.tag());
}

// Callers give both languages and the current one decides which branch applies. Farsi goes through
// toDisplayForm before it is shown, while English is set as it stands. The subtitle alignment is
// skipped when the list is empty or its first reference is null.
void DarvikCharacter2::setCauseOfDeath(std::string_view english, std::string_view farsi) {
    convertByLanguage(
        game(),
        [&] {
            if (auto* t = GameOverText.get()) t->text = english;
            if (auto* line = SubtiteleTexts.empty() ? nullptr : SubtiteleTexts[0].get())
                line->alignment = kEnglishAlignment;
        },
        [&] {
            if (auto* t = GameOverText.get()) t->text = toDisplayForm(farsi);
            if (auto* line = SubtiteleTexts.empty() ? nullptr : SubtiteleTexts[0].get())
                line->alignment = kFarsiAlignment;
        });
}

} // namespace umbra
