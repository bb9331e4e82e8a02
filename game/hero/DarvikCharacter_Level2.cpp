/*
 * Runs the hero of the second level: walking, the opening sequence, screen flashes, pausing,
 * language and scene changes. The start method must run first, because it fetches the body and
 * skeleton and notes the scene index that Home relies on. Buttons set the movement flags, update
 * turns them into walking and fixedUpdate pushes the body. Longer sequences are chains of delayed
 * calls in which one method starts the next.
 */
#include "game/hero/DarvikCharacter_Level2.h"

#include "engine/core/Game.h"
#include "game/hero/HeroWalking.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/TextTables.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void DarvikCharacter_Level2::start() {
    RB = gameObject().getComponent<Body2D>();
    MoveLeft = false;
    MoveRight = false;
    // Home subtracts this from the current index, so in a scene with index 2 it loads 2 - 2 = 0,
    // the first scene.
    BI = game().currentSceneIndex();
    TimeLine_2_1.hide();
    Loading.hide();
    LeftButton.hide();
    RightButton.hide();
    skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
    // Reaching the level is enough to save it; nothing has to be finished first.
    SavedState(game().store()).set(keys::LevelSave, Level_Number);
    ConvertTextLanguage();
    ViewHelpBook.show();
}

void DarvikCharacter_Level2::update() {
    walkFrame(*this, Speed, FootStepes.get(), nullptr, idleQueued_);
}

void DarvikCharacter_Level2::fixedUpdate() {
    pushHorizontalMove(*this);
}

void DarvikCharacter_Level2::PointerDownLeft() {
    pressMove(*this, MoveLeft, walkAnimationName);
}

void DarvikCharacter_Level2::PointerDownRight() {
    pressMove(*this, MoveRight, walkAnimationName);
}

void DarvikCharacter_Level2::PointerUpLeft() {
    // A release clears only its own flag, so a right button that is still held keeps its effect.
    MoveLeft = false;
}

void DarvikCharacter_Level2::PointerUpRight() {
    MoveRight = false;
}

void DarvikCharacter_Level2::MoveButtonsDisable() {
    LeftButton.hide();
    RightButton.hide();
}

void DarvikCharacter_Level2::MoveButtonsEnable() {
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter_Level2::NewGame() {
    UMBRA_INVOKE(Animation_1_1, 4);
}

void DarvikCharacter_Level2::Animation_1_1() {
    TimeLine_First.show();
    // The menu goes and the buttons appear 4 + 14 = 18 s after NewGame.
    UMBRA_INVOKE(MainMenu_DeActive, 14);
}

void DarvikCharacter_Level2::MainMenu_DeActive() {
    LeftButton.show();
    RightButton.show();
    PauseButton.show();
    MainMenu_Canvas.hide();
}

// Hides all three overlays, whichever of them is up, so one method can end every flash.
void DarvikCharacter_Level2::BlackLithingHide() {
    BlackLithing.hide();
    BlackLithing1_2.hide();
    BlackLithing1_5.hide();
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter_Level2::LitghingImageEffectEnable() {
    LitghingImageEffect.show();
    UMBRA_INVOKE(LitghingImageEffectDesable, 1);
}

void DarvikCharacter_Level2::LitghingImageEffectDesable() {
    PauseButton.show();
    LitghingImageEffect.hide();
}

void DarvikCharacter_Level2::Cutscene1_Timline1_1Desable() {
    TimeLine_2_1.hide();
}

// The move buttons keep the visibility they had.
void DarvikCharacter_Level2::Pause() {
    PauseButton.hide();
    PausePanel.show();
    playTouch();
    // Time is slowed, not stopped: at 0.001 one second of game time takes about 1000 real seconds.
    game().setTimeScale(0.001);
}

void DarvikCharacter_Level2::Resume() {
    PausePanel.hide();
    game().setTimeScale(1);
    playTouch();
    PauseButton.show();
}

void DarvikCharacter_Level2::TouchSound() {
    playTouch();
}

// Level two's texts change only when the level is next loaded.
void DarvikCharacter_Level2::EnglishLanguageSet() {
    // Only the stored value changes here, 1 for English and 0 for Farsi. ConvertTextLanguage,
    // which start calls, puts the texts in place.
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
}

void DarvikCharacter_Level2::FarsiLanguageSet() {
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
}

void DarvikCharacter_Level2::ConvertTextLanguage() {
    convertByLanguage(
        game(),
        [&] {
            applyTextTable(*this, darvikCharacterLevel2Table(), Language::English, TextsInScene,
                           SubtiteleTexts);
        },
        [&] {
            applyTextTable(*this, darvikCharacterLevel2Table(), Language::Farsi, TextsInScene,
                           SubtiteleTexts);
        });
}

void DarvikCharacter_Level2::HelpBook() {
    showHelpBook(game(), HelpBook_En, HelpBook_Fa);
}

void DarvikCharacter_Level2::LoadingHome() {
    // The time scale may still be 0.001 from Pause, so it goes back to 1 before the 2 s wait for
    // Home begins.
    game().setTimeScale(1);
    Loading.show();
    UMBRA_INVOKE(Home, 2);
}

void DarvikCharacter_Level2::Home() {
    game().loadScene(game().currentSceneIndex() - BI);
}

void DarvikCharacter_Level2::LoadingNextLevel() {
    Loading.show();
    UMBRA_INVOKE(NextLevel, 2);
}

void DarvikCharacter_Level2::NextLevel() {
    game().loadScene(game().currentSceneIndex() + 1);
}

// Checks the two text lists against the same table that ConvertTextLanguage applies.
std::string DarvikCharacter_Level2::problem() const {
    return textTableProblem(*this, darvikCharacterLevel2Table(), TextsInScene, SubtiteleTexts);
}

void DarvikCharacter_Level2::playTouch() {
    if (auto* touch = TouchSFX.get()) touch->play();
}

} // namespace umbra
