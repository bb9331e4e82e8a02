/*
 * Runs the hero's story beats, deaths and respawn from tagged trigger areas. Enter and exit events
 * pass the tag to one static rule table, where several rows may answer the same tag, some only at
 * a given value of CutSceneAndBoxStepes. Story rows stop the hero, write subtitles in the current
 * language and schedule what follows as delayed calls. A death first writes its cause into
 * GameOverText, then a delayed GameOver or GameOver2 shows it; the first ends in a level restart,
 * the second in GameOver2_1 moving the hero.
 */
#include "engine/core/Game.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/TriggerRules.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/LanguageSwitch.h"

#include <span>

namespace umbra {

const TriggerTable<DarvikCharacter>& DarvikCharacter::triggerRules() {
    using Hero = DarvikCharacter;
    // RuleMatch::Every lets all rows that match a tag run in table order, which the paired
    // CutScene1_4 and CutScene1_5 rows rely on.
    static const TriggerTable<Hero> table{
        RuleMatch::Every,
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 1; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 1; }},
            {"Swamp", nullptr,
             [](Hero& h) {
                 h.stop();
                 if (auto* anim = h.skeletonAnimation.get()) anim->setAnimation(h.InSwamp, true);
                 // The swamp clip plays for 8 s before the game-over screen; the cause set below
                 // is in place by then.
                 UMBRA_INVOKE_ON(h, GameOver2, 8);
                 h.setCauseOfDeath(hero_texts::kDrownedInSwamp.english, hero_texts::kDrownedInSwamp.farsi);
                 h.showObject(Hero::LevelOneObject::SwampBubbles);
             }},
            {"CutScene1_1", UMBRA_WHEN(h.CutSceneAndBoxStepes == 0),
             [](Hero& h) {
                 h.BlackLithing.show();
                 if (auto* sound = h.BlackLithingSound.get()) sound->play();
                 h.stop();
                 h.CutSceneAndBoxStepes = 1;
             }},
            {"CutScene1_3", UMBRA_WHEN(h.CutSceneAndBoxStepes == 1),
             [](Hero& h) {
                 h.writeFirstMeeting();
                 h.TimeLine_1_3.show();
                 if (auto* sound = h.BlackLithingSound.get()) sound->play();
                 h.stop();
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 14);
                 h.CutSceneAndBoxStepes = 2;
             }},
            // Two rows: at stage 2 the second call, then at any stage the flash.
            {"CutScene1_4", UMBRA_WHEN(h.CutSceneAndBoxStepes == 2),
             [](Hero& h) {
                 h.writeSecondCall();
                 if (auto* sound = h.BlackLithingSound.get()) sound->play();
                 h.stop();
                 // Takes 2 to 3, and the next row takes 3 to 4 in the same entry, so CutScene1_5
                 // then matches its unconditional row alone and leaves 5.
                 ++h.CutSceneAndBoxStepes;
             }},
            {"CutScene1_4", nullptr, [](Hero& h) { h.flash(h.BlackLithing1_2); }},
            // At stage 3 both rows run: the flash twice, the stage counted twice.
            {"CutScene1_5", UMBRA_WHEN(h.CutSceneAndBoxStepes == 3), [](Hero& h) { h.flashOfStageFive(); }},
            {"CutScene1_5", nullptr, [](Hero& h) { h.flashOfStageFive(); }},
            {"CutScene3_1", UMBRA_WHEN(h.CutSceneAndBoxStepes == 0),
             [](Hero& h) {
                 h.MoveRight = false;
                 h.TimeLine_1_1.show();
                 // The delayed calls carry no argument, so the object they switch is named here
                 // beforehand: Vision is on from 22 s to 35 s, 13 s in all, and goes as the
                 // buttons return.
                 h.ObjectNumber = at(Hero::BetweenLevelsObject::Vision);
                 UMBRA_INVOKE_ON(h, ObjectsInTheScenEnable, 22);
                 UMBRA_INVOKE_ON(h, ObjectsInTheScenDisable, 35);
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 35);
                 h.LeftButton.hide();
                 h.RightButton.hide();
                 ++h.CutSceneAndBoxStepes;
             }},
            {"GroundWater", nullptr,
             [](Hero& h) {
                 h.setCauseOfDeath(hero_texts::kDrownedInSeaWater.english,
                                   hero_texts::kDrownedInSeaWater.farsi);
                 UMBRA_INVOKE_ON(h, GameOver, 0.01);
             }},
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->deadZoneWidth = 0.8f;
             }},
            {"Music1", nullptr, [](Hero& h) { h.HeartBeat.show(); }},
        },
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.ClickBox = 0; }},
            {"ClickBox_2", nullptr, [](Hero& h) { h.ClickBox_2 = 0; }},
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 // Leaving sets 0, whatever the width was before entry.
                 if (auto* cam = h.vcam.get()) cam->deadZoneWidth = 0;
             }},
        },
    };
    return table;
}

std::vector<std::string_view> DarvikCharacter::comparedTags() {
    return umbra::comparedTags(triggerRules());
}

void DarvikCharacter::onTriggerEnter(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().enter, *this, other.tag());
}

void DarvikCharacter::onTriggerExit(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().leave, *this, other.tag());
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

// Does for BlackLithing1_5 what flash() does and also hides the first slot; run twice at stage 3,
// it moves the counter from 3 to 5.
void DarvikCharacter::flashOfStageFive() {
    BlackLithing1_5.show();
    if (auto* sound = BlackLithingSound.get()) sound->play();
    MoveRight = false;
    hideSlot(Slot::First);
    LeftButton.hide();
    RightButton.hide();
    ++CutSceneAndBoxStepes;
}

namespace {

// Fills lines[i] from said[i]. The index is not checked, so lines needs at least as many elements
// as said; further elements keep their text, and an unset reference is skipped. farsiFlash may be
// null.
void writeLines(Game& game, const std::vector<ComponentRef<Text>>& lines,
                std::span<const hero_texts::Line> said, const ObjectRef* farsiFlash) {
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

// Prepares the text but does not show it; GameOver and GameOver2 do that later. Farsi goes through
// toDisplayForm first, English is stored as given. SubtiteleTexts must have an element 0, though
// its reference may be unset.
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
    UMBRA_INVOKE(Loading_RetryLevel, 9);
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
    // Tells the delayed ObjectsInTheScenDisable which object to hide, so it must still hold this
    // index 9 s from now.
    ObjectNumber = at(LevelOneObject::Loading);
    // Counted from entering the swamp: this method runs at 8 s, the buttons return at 16 s, the
    // loading object goes at 17 s and the hero is moved at 17.1 s.
    UMBRA_INVOKE(MoveButtonsEnable, 8);
    UMBRA_INVOKE(ObjectsInTheScenDisable, 9);
    UMBRA_INVOKE(GameOver2_1, 9.1);
    setObjectActive(GameOverText, true);
}

void DarvikCharacter::GameOver2_1() {
    setObjectActive(GameOverText, false);
    // The story counter is not reset, so beats gated on an earlier stage stay played after the
    // respawn.
    Character.setPosition({-200, 0, 0});
    showObject(LevelOneObject::RespawnMark);
}

} // namespace umbra
