#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Script.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

namespace umbra {

// The hero of episode one's second level: he only walks, four trigger stages flash the screen dark,
// and one slider gesture on the hero himself leads to the next level.
class DarvikCharacter_Level2 : public Script {
public:
    std::string idleAnimationName;
    std::string walkAnimationName;
    std::string PullOutAnimationName; // started by the slider gesture
    ComponentRef<AudioSource> FootStepes;
    ComponentRef<SkeletonAnimation> skeletonAnimation; // the hero's own, taken when the scene starts
    float Speed = 0;
    float HorizontalMove = 0;
    bool MoveRight = false;
    bool MoveLeft = false;
    ComponentRef<Body2D> RB; // the hero's own, taken when the scene starts
    int BI = 0;
    int Level_Number = 0;
    int CutSceneAndBoxStepes = 0;
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    ObjectRef TimeLine_First;
    ObjectRef TimeLine_2_1;
    ObjectRef BlackLithing;
    ObjectRef BlackLithing1_2;
    ObjectRef BlackLithing1_5;
    ComponentRef<AudioSource> BlackLithingSound;
    ComponentRef<Slider> SliderTouch;
    std::vector<ComponentRef<Text>> TextsInScene;
    ObjectRef HelpBook_Fa;
    ObjectRef HelpBook_En;
    ObjectRef LitghingImageEffect;
    ObjectRef Character;
    ObjectRef LeftButton;
    ObjectRef RightButton;
    ObjectRef Loading;
    ObjectRef PausePanel;
    ObjectRef PauseButton;
    ComponentRef<AudioSource> TouchSFX;
    int ClickBox = 0;
    int ClickBox_2 = 0;
    ObjectRef MainMenu_Canvas;
    ObjectRef ViewHelpBook;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    void PointerDownLeft();
    void PointerDownRight();
    void PointerUpLeft();
    void PointerUpRight();
    void MoveButtonsDisable();
    void MoveButtonsEnable();

    void NewGame();
    void Animation_1_1();
    void MainMenu_DeActive();
    void BlackLithingHide();
    void SliderOnDarvik();
    void LitghingImageEffectEnable();
    void LitghingImageEffectDesable();
    void Cutscene1_Timline1_1Desable();

    void Pause();
    void Resume();
    void TouchSound();
    void EnglishLanguageSet();
    void FarsiLanguageSet();
    void ConvertTextLanguage();
    void HelpBook();
    void LoadingHome();
    void Home();
    void LoadingNextLevel();
    void NextLevel();

    // What the scene must give for the rules above, or an empty string.
    std::string problem() const;

private:
    void flash(const ObjectRef& overlay);
    void playTouch();

    bool idleQueued_ = false;
};

} // namespace umbra
