/*
 * Prepares the hero when a scene starts, turns held buttons into movement, and runs the menu,
 * pause, language and scene changes around it. Press handlers set a direction flag and choose a
 * clip, update and fixedUpdate pass the hero to the shared walking functions, and a release only
 * clears the flag. Longer sequences are chains of delayed calls, such as NewGame to Animation_1_1
 * to MainMenu_DeActive. They rely on start, which takes the body, the skeleton and the scene
 * index. List elements are looked up through sceneElement and checked before use.
 */
#include "game/hero/DarvikCharacter.h"

#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/HeroWalking.h"
#include "game/hero/ScenePictures.h"
#include "game/language/FarsiText.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/TextTables.h"
#include "game/links/Rating.h"
#include "game/saved_state/LevelScenes.h"
#include "game/saved_state/SavedState.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

// Hides timelines, controls and the loading screen first; in a level with a menu the controls stay
// hidden until a later step such as MainMenu_DeActive shows them.
void DarvikCharacter::start() {
    ConvertTextLanguage();
    RB = gameObject().getComponent<Body2D>();
    MoveLeft = false;
    MoveRight = false;
    // Home subtracts this from the current index, so a hero started in scene 3 loads 3 - 3 = 0,
    // the first scene.
    BI = game().currentSceneIndex();
    TimeLine_First.hide();
    TimeLine_1_1.hide();
    Loading.hide();
    LeftButton.hide();
    RightButton.hide();
    PauseButton.hide();
    skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
    ViewHelpBook.show();
    // The scene between levels two and three has no menu in front of it: it plays at once.
    if (Level_Number == kBetweenLevels) {
        // These must follow the hides above, which would otherwise undo them.
        LeftButton.show();
        RightButton.show();
        PauseButton.show();
        TimeLine_First.show();
    }
    for (int slot = 0; slot < at(Slot::Count); ++slot)
        hideSlotAt(slot);
    // Starting a scene is enough to save its level; it need not be finished.
    SavedState(game().store()).set(keys::LevelSave, Level_Number);
}

void DarvikCharacter::update() {
    // The current gait's sound goes first and the other second, so the two swap places when
    // RunningNumber changes.
    const bool running = RunningNumber == 2;
    walkFrame(*this, running ? SpeedRunning : Speed, (running ? FootStepesRunning : FootStepes).get(),
              (running ? FootStepes : FootStepesRunning).get(), idleQueued_);
}

void DarvikCharacter::fixedUpdate() {
    pushHorizontalMove(*this);
}

void DarvikCharacter::PointerDownLeft() {
    pressMove(*this, MoveLeft, RunningNumber == 2 ? Running : walkAnimationName);
}

void DarvikCharacter::PointerDownRight() {
    pressMove(*this, MoveRight, RunningNumber == 2 ? Running : walkAnimationName);
}

void DarvikCharacter::PointerUpLeft() {
    MoveLeft = false;
}

void DarvikCharacter::PointerUpRight() {
    MoveRight = false;
}

void DarvikCharacter::RunningEnable() {
    // Goes 0, 1, 2, 1, 2: from 0 the first press gives 1, still walking, and the second gives 2,
    // running.
    RunningNumber = RunningNumber + 1 > 2 ? 1 : RunningNumber + 1;
}

void DarvikCharacter::MoveButtonsDisable() {
    LeftButton.hide();
    RightButton.hide();
}

void DarvikCharacter::MoveButtonsEnable() {
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter::Movement() {
    // This runs as a delayed call, so a button may be held again by now; idle is then not queued
    // behind the walk.
    if (MoveLeft || MoveRight) return;
    if (auto* anim = skeletonAnimation.get()) anim->addAnimation(idleAnimationName, true);
}

void DarvikCharacter::NewGame() {
    // The timeline starts after 4 s and the controls come 14 s later, 18 s after this call.
    UMBRA_INVOKE(Animation_1_1, 4);
}

void DarvikCharacter::Animation_1_1() {
    TimeLine_First.show();
    UMBRA_INVOKE(MainMenu_DeActive, 14);
}

void DarvikCharacter::MainMenu_DeActive() {
    LeftButton.show();
    RightButton.show();
    PauseButton.show();
    showObject(LevelOneObject::MoveHelp);
    MainMenu_Canvas.hide();
}

void DarvikCharacter::TimeLine_1_4_show() {
    TimeLine_1_4.show();
}

void DarvikCharacter::BlackLithingHide() {
    BlackLithing.hide();
    BlackLithing1_2.hide();
    BlackLithing1_5.hide();
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter::ObjectsInTheScenEnable() {
    showObjectAt(ObjectNumber);
}

void DarvikCharacter::ObjectsInTheScenDisable() {
    hideObjectAt(ObjectNumber);
}

void DarvikCharacter::Destroy() {
    if (const ObjectRef* o = sceneElement(ObjectsInScene, ObjectInSceneToDestroy, *this))
        if (GameObject* obj = o->get()) game().destroy(*obj);
}

void DarvikCharacter::Pause() {
    PauseButton.hide();
    PausePanel.show();
    playTouch();
    // The scale stays low until something restores it: Resume, LoadingHome and Loading_RetryLevel
    // each set it back to 1.
    game().setTimeScale(0.001);
}

void DarvikCharacter::Resume() {
    PausePanel.hide();
    game().setTimeScale(1);
    playTouch();
    PauseButton.show();
}

void DarvikCharacter::TouchSound() {
    playTouch();
}

void DarvikCharacter::EnglishLanguageSet() {
    // The delayed call carries no argument, so the choice has to reach ConvertTextLanguage through
    // the store: 1 is English, 0 is Farsi.
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
    UMBRA_INVOKE(ConvertTextLanguage, 0.5);
}

void DarvikCharacter::FarsiLanguageSet() {
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
    UMBRA_INVOKE(ConvertTextLanguage, 0.5);
}

void DarvikCharacter::ConvertTextLanguage() {
    // Writes the table's texts, then puts the help picture in the same language. That picture is
    // at position 13 in both scenes' lists, so Level_Number need not be checked.
    auto convert = [&](Language language) {
        applyTextTable(*this, darvikCharacterTable(), language, TextsInScene);
        const std::string* help = sceneElement(MoveHelpImage, int(languagePicture(language)), *this);
        if (const ObjectRef* picture = sceneElement(ObjectsInScene, at(LevelOneObject::MoveHelp), *this);
            picture && help)
            if (GameObject* obj = picture->get()) setPicture(*obj, *help);
    };
    convertByLanguage(
        game(), [&] { convert(Language::English); }, [&] { convert(Language::Farsi); });
    convertFarsiTexts(game());
}

void DarvikCharacter::HelpBook() {
    showHelpBook(game(), HelpBook_En, HelpBook_Fa);
}

void DarvikCharacter::getRateToGame() {
    links::rateEpisodeOneInMyket(game());
}

void DarvikCharacter::LoadingHome() {
    // Normal speed comes first: at the pause's 0.001, a 2 s wait in scaled time would last 2000 s.
    game().setTimeScale(1);
    Loading.show();
    UMBRA_INVOKE(Home, 2);
}

void DarvikCharacter::Home() {
    game().loadScene(game().currentSceneIndex() - BI);
}

void DarvikCharacter::Loading_RetryLevel() {
    game().setTimeScale(1);
    game().loadScene(game().currentSceneIndex());
}

void DarvikCharacter::LoadingNextLevel() {
    Loading.show();
    UMBRA_INVOKE(NextLevel, 2);
}

void DarvikCharacter::NextLevel() {
    game().loadScene(game().currentSceneIndex() + 1);
}

std::string DarvikCharacter::problem() const {
    const std::size_t objects = Level_Number == kBetweenLevels ? positionCount<BetweenLevelsObject>()
                                                               : positionCount<LevelOneObject>();
    // The loop returns the first message that is not empty. Positions start at 0, so a list needs
    // its highest position plus one: the last knife picture is 7, which asks for 8. Two
    // conversations share SubtiteleTexts, so the longer one sets its length.
    for (std::string p :
         {tooShort(*this, ObjectsInScene, objects), tooShort(*this, ObjectExisting, positionCount<Slot>()),
          tooShort(*this, ObjectExistingSprits, kKnifeSelected + 1),
          tooShort(*this, MoveHelpImage, languagePictureCount()),
          tooShort(*this, SubtiteleTexts,
                   std::max(hero_texts::kFirstMeeting.size(), hero_texts::kSecondCall.size())),
          textTableProblem(*this, darvikCharacterTable(), TextsInScene)})
        if (!p.empty()) return p;
    return {};
}

void DarvikCharacter::showObject(LevelOneObject position) {
    showObjectAt(at(position));
}

void DarvikCharacter::hideObject(LevelOneObject position) {
    hideObjectAt(at(position));
}

void DarvikCharacter::showObjectAt(int i) {
    // A dry run records the position and returns before the object is touched, so the scene stays
    // as it was.
    if (dryRun_) return dryRun_->note(*this, &ObjectsInScene, i, "shown");
    if (const ObjectRef* o = sceneElement(ObjectsInScene, i, *this)) o->show();
}

void DarvikCharacter::hideObjectAt(int i) {
    if (dryRun_) return dryRun_->note(*this, &ObjectsInScene, i, "hidden");
    if (const ObjectRef* o = sceneElement(ObjectsInScene, i, *this)) o->hide();
}

void DarvikCharacter::playTouch() {
    if (auto* touch = TouchSFX.get()) touch->play();
}

} // namespace umbra
