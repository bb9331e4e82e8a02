#include "engine/core/Game.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/TriggerTags.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"

namespace umbra {

// Every row whose tag matches runs, in this order.
void DarvikCharacter2::onTriggerEnter(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 1;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 1;
    if (tag == trigger_tags::Swamp) {
        GameOver();
        setArea(0, false);
        setCauseOfDeath(hero_texts::kTurbineBlades.english, hero_texts::kTurbineBlades.farsi);
        play(Animation6);
        PickUpSound();
    }
    if (tag == trigger_tags::CutScene1_1 && Level_Number == 3) {
        hideObject(10);
        showObject(11);
        MoveButtonsDisable();
        pauseBackground();
        invoke("MoveButtonsEnable", 27);
        invoke("AudiosPlay", 30);
    }
    if (tag == trigger_tags::CutScene1_3 && Level_Number == 3) {
        hideObject(13);
        hideObject(15);
        showObject(16);
        MoveButtonsDisable();
        pauseBackground();
        invoke("Explosion3", 40);
        invoke("AudiosPlay", 40);
        faceRight();
        PauseButton.hide();
        invoke("Explosion", 11);
        showObject(20);
    }
    if (tag == trigger_tags::GroundWater) {
        setCauseOfDeath(hero_texts::kDrownedInSeaWater.english, hero_texts::kDrownedInSeaWater.farsi);
        invoke("GameOver", 0.01);
    }
    // The bridge holds only at the other gait: speeds are compared exactly, either way.
    if (tag == trigger_tags::Bridge_Run &&
        (HorizontalMove == SpeedRunning || HorizontalMove == -SpeedRunning))
        giveWay("Fall1");
    if (tag == trigger_tags::Bridge_Slow && (HorizontalMove == Speed || HorizontalMove == -Speed))
        giveWay("Fall2");
    if (tag == trigger_tags::AfterBridge) {
        if (AudioSource* crossed = audio(9)) crossed->play();
        if (AudioSource* loop = audio(6)) loop->stop();
        MoveButtonsDisable();
        if (auto* bridge = Bridge_Animation.get()) bridge->setTrigger("Fall3");
        setArea(8, false);
        faceLeft();
        invoke("MoveButtonsEnable", 2);
        if (auto* cam = vcam.get()) {
            cam->orthographicSize = 60;
            cam->deadZoneHeight = 0;
        }
        ObjectNumber = 10;
        invoke("DarkCreature_1", 5);
        setArea(10, true);
    }
    if (tag == trigger_tags::Cam_Height)
        if (auto* cam = vcam.get()) cam->deadZoneHeight = 3;
    if (tag == trigger_tags::LeftVcam)
        if (auto* cam = vcam.get()) cam->deadZoneWidth = 0.8f;
    if (tag == trigger_tags::CloserShot)
        if (auto* cam = vcam.get()) cam->orthographicSize = 60;
    if (tag == trigger_tags::DC_2) {
        DarkCreature_2();
        setArea(9, false);
    }
}

void DarvikCharacter2::onTriggerExit(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 0;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 0;
    if (tag == trigger_tags::Cam_Height)
        if (auto* cam = vcam.get()) cam->deadZoneHeight = 0;
    if (tag == trigger_tags::LeftVcam)
        if (auto* cam = vcam.get()) cam->deadZoneWidth = 0;
    if (tag == trigger_tags::CloserShot)
        if (auto* cam = vcam.get()) cam->orthographicSize = 70;
}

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
