#include "engine/core/Game.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/TriggerTags.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"

namespace umbra {

// Every row whose tag matches runs, in this order.
void DarvikCharacter::onTriggerEnter(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 1;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 1;
    if (tag == trigger_tags::Swamp) {
        stop();
        if (auto* anim = skeletonAnimation.get()) anim->setAnimation(InSwamp, true);
        invoke("GameOver2", 8);
        setCauseOfDeath(hero_texts::kDrownedInSwamp.english, hero_texts::kDrownedInSwamp.farsi);
        showObject(4);
    }
    if (tag == trigger_tags::CutScene1_1 && CutSceneAndBoxStepes == 0) {
        BlackLithing.show();
        if (auto* sound = BlackLithingSound.get()) sound->play();
        stop();
        CutSceneAndBoxStepes = 1;
    }
    if (tag == trigger_tags::CutScene1_3 && CutSceneAndBoxStepes == 1) {
        writeFirstMeeting();
        TimeLine_1_3.show();
        if (auto* sound = BlackLithingSound.get()) sound->play();
        stop();
        invoke("MoveButtonsEnable", 14);
        CutSceneAndBoxStepes = 2;
    }
    if (tag == trigger_tags::CutScene1_4) {
        if (CutSceneAndBoxStepes == 2) {
            writeSecondCall();
            if (auto* sound = BlackLithingSound.get()) sound->play();
            stop();
            ++CutSceneAndBoxStepes;
        }
        flash(BlackLithing1_2);
    }
    if (tag == trigger_tags::CutScene1_5) {
        if (CutSceneAndBoxStepes == 3) flashOfStageFive();
        flashOfStageFive();
    }
    if (tag == trigger_tags::CutScene3_1 && CutSceneAndBoxStepes == 0) {
        MoveRight = false;
        TimeLine_1_1.show();
        ObjectNumber = 0;
        invoke("ObjectsInTheScenEnable", 22);
        invoke("ObjectsInTheScenDisable", 35);
        invoke("MoveButtonsEnable", 35);
        LeftButton.hide();
        RightButton.hide();
        ++CutSceneAndBoxStepes;
    }
    if (tag == trigger_tags::GroundWater) {
        setCauseOfDeath(hero_texts::kDrownedInSeaWater.english, hero_texts::kDrownedInSeaWater.farsi);
        invoke("GameOver", 0.01);
    }
    if (tag == trigger_tags::LeftVcam)
        if (auto* cam = vcam.get()) cam->deadZoneWidth = 0.8f;
    if (tag == trigger_tags::Music1) HeartBeat.show();
}

void DarvikCharacter::onTriggerExit(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == trigger_tags::ClickBox1) ClickBox = 0;
    if (tag == trigger_tags::ClickBox_2) ClickBox_2 = 0;
    if (tag == trigger_tags::LeftVcam)
        if (auto* cam = vcam.get()) cam->deadZoneWidth = 0;
}

// The story holds the hero: the right button's hold is dropped and both move buttons go.
void DarvikCharacter::stop() {
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
}

void DarvikCharacter::flash(const ObjectRef& overlay) {
    overlay.show();
    if (auto* sound = BlackLithingSound.get()) sound->play();
    stop();
    ++CutSceneAndBoxStepes;
}

void DarvikCharacter::flashOfStageFive() {
    BlackLithing1_5.show();
    if (auto* sound = BlackLithingSound.get()) sound->play();
    MoveRight = false;
    hideSlot(0);
    LeftButton.hide();
    RightButton.hide();
    ++CutSceneAndBoxStepes;
}

namespace {

void writeLines(Game& game, const std::vector<ComponentRef<Text>>& lines,
                const std::array<hero_texts::Line, 5>& said, const ObjectRef* farsiFlash) {
    convertByLanguage(
        game,
        [&] {
            for (std::size_t i = 0; i < said.size(); ++i)
                if (auto* t = lines[i].get()) setLine(*t, Language::English, said[i].english, said[i].farsi);
        },
        [&] {
            if (farsiFlash) farsiFlash->show();
            for (std::size_t i = 0; i < said.size(); ++i)
                if (auto* t = lines[i].get()) setLine(*t, Language::Farsi, said[i].english, said[i].farsi);
        });
}

} // namespace

void DarvikCharacter::writeFirstMeeting() {
    writeLines(game(), SubtiteleTexts, hero_texts::kFirstMeeting, nullptr);
}

// In Farsi the second flash shows before the lines are written.
void DarvikCharacter::writeSecondCall() {
    writeLines(game(), SubtiteleTexts, hero_texts::kSecondCall, &BlackLithing1_2);
}

void DarvikCharacter::setCauseOfDeath(std::string_view english, std::string_view farsi) {
    convertByLanguage(
        game(),
        [&] {
            if (auto* t = GameOverText.get()) t->text = english;
            if (auto* line = SubtiteleTexts[0].get()) line->alignment = kEnglishAlignment;
        },
        [&] {
            if (auto* t = GameOverText.get()) t->text = toDisplayForm(farsi);
            if (auto* line = SubtiteleTexts[0].get()) line->alignment = kFarsiAlignment;
        });
}

// Sea water: the level starts again 9 s later.
void DarvikCharacter::GameOver() {
    MoveLeft = false;
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
    Loading.show();
    if (auto* music = GameOverMusic.get()) music->play();
    if (auto* sound = GameOver_Sound1.get()) sound->play();
    setObjectActive(GameOverText, true);
    invoke("Loading_RetryLevel", 9);
}

// The swamp: the hero is put back without a reload.
void DarvikCharacter::GameOver2() {
    MoveLeft = false;
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
    Loading.show();
    if (auto* music = GameOverMusic.get()) music->play();
    if (auto* sound = GameOver_Sound1.get()) sound->play();
    ObjectNumber = 8;
    invoke("MoveButtonsEnable", 8);
    invoke("ObjectsInTheScenDisable", 9);
    invoke("GameOver2_1", 9.1);
    setObjectActive(GameOverText, true);
}

void DarvikCharacter::GameOver2_1() {
    setObjectActive(GameOverText, false);
    Character.setPosition({-200, 0, 0});
    showObject(9);
}

} // namespace umbra
