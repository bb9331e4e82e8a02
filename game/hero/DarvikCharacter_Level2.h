/*
 * Declares the second level's hero as a script whose fields and methods are published to the
 * registry. The public references are the scene objects, sounds and texts he works on, and his own
 * body and skeleton are fetched in start instead. Buttons and delayed calls drive the public
 * methods, while trigger areas act through one static rule table. At the end, describe lists what
 * is published, so a new field or method that the registry should know needs an entry there too.
 */
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Widgets.h"
#include "game/ExecutionOrder.h"
#include "game/hero/TriggerRules.h"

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
    // Passed to walkFrame on each update, so a change during play takes effect on the next frame.
    float Speed = 0;
    float HorizontalMove = 0;
    // A press goes through pressMove and a release clears the flag. Both flags are published, but
    // start sets them to false, so a value given beforehand does not last into play.
    bool MoveRight = false;
    bool MoveLeft = false;
    ComponentRef<Body2D> RB; // the hero's own, taken when the scene starts
    // The scene's own index, overwritten in start whatever value was published for it. Home needs
    // it unchanged to arrive at index 0.
    int BI = 0;
    // Written to the store under LevelSave when the level starts, so it must be right before start
    // runs.
    int Level_Number = 0;
    int CutSceneAndBoxStepes = 0;
    // Filled together with TextsInScene from darvikCharacterLevel2Table, and problem checks both
    // against it. Change the lists and the table together.
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    ObjectRef TimeLine_First;
    ObjectRef TimeLine_2_1;
    // The three overlays are separate objects, but BlackLithingHide takes them down together and
    // gives the move buttons back.
    ObjectRef BlackLithing;
    ObjectRef BlackLithing1_2;
    ObjectRef BlackLithing1_5;
    ComponentRef<AudioSource> BlackLithingSound;
    ComponentRef<Slider> SliderTouch;
    std::vector<ComponentRef<Text>> TextsInScene;
    // Both books are handed to showHelpBook along with the game, so the choice between them is not
    // made in this class.
    ObjectRef HelpBook_Fa;
    ObjectRef HelpBook_En;
    // Shown for 1 s by LitghingImageEffectEnable; the delayed call that hides it also brings the
    // pause button back.
    ObjectRef LitghingImageEffect;
    ObjectRef Character;
    ObjectRef LeftButton;
    ObjectRef RightButton;
    // Hidden in start and shown for the 2 s before a scene change, both on the way home and to the
    // next level.
    ObjectRef Loading;
    ObjectRef PausePanel;
    // Pause hides it and Resume shows it. It also appears when the main menu goes and when a
    // lightning flash ends, so several sequences share its visibility.
    ObjectRef PauseButton;
    ComponentRef<AudioSource> TouchSFX;
    int ClickBox = 0;
    int ClickBox_2 = 0;
    ObjectRef MainMenu_Canvas;
    // Shown at the end of start, unlike the move buttons, which start hides.
    ObjectRef ViewHelpBook;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    // The tags of the trigger table, each once: what the registry publishes for the hero.
    static std::vector<std::string_view> comparedTags();

    void PointerDownLeft();
    void PointerDownRight();
    void PointerUpLeft();
    void PointerUpRight();
    void MoveButtonsDisable();
    void MoveButtonsEnable();

    // The opening is a chain: NewGame calls Animation_1_1 after 4 s, which calls MainMenu_DeActive
    // after another 14 s. Only NewGame has to be called from outside.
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
    // LoadingHome and LoadingNextLevel show the loading screen and call Home and NextLevel 2 s
    // later. Calling Home or NextLevel directly changes the scene without that screen.
    void LoadingHome();
    void Home();
    void LoadingNextLevel();
    void NextLevel();

    // What the scene must give for the rules above, or an empty string.
    std::string problem() const;

private:
    // Static, because the rules belong to the class and get the hero they act on as an argument.
    static const TriggerTable<DarvikCharacter_Level2>& triggerRules();
    // Set only while `scenes --explain` runs the table: the list setters then note instead of acting.
    ListEffectNotes* dryRun_ = nullptr;
    // Gives the dry run access to the private table and to dryRun_. The friend declaration covers
    // the template for every Hero type.
    template <class Hero> friend std::vector<ListEffect> triggerRuleEffects(Hero&);
    void flash(const ObjectRef& overlay);
    void playTouch();

    // Not published: it starts as false and is handed to walkFrame on each update as the hero's
    // own walking state.
    bool idleQueued_ = false;

public:
    // Leaves out RB and skeletonAnimation, which start fetches, and the private state.
    static void describe(ClassBuilder<DarvikCharacter_Level2>& b) {
        // The tags come from the rule table itself, so a rule with a new tag is published without
        // a second list to keep in step. Further down, LitghingImageEffectDesable is entered as
        // delayed, being started by UMBRA_INVOKE, and problem is registered as the check.
        b.tags(DarvikCharacter_Level2::comparedTags())
            .UMBRA_FIELD(idleAnimationName)
            .UMBRA_FIELD(walkAnimationName)
            .UMBRA_FIELD(PullOutAnimationName)
            .UMBRA_FIELD(FootStepes)
            .UMBRA_FIELD(Speed)
            .UMBRA_FIELD(HorizontalMove)
            .UMBRA_FIELD(MoveRight)
            .UMBRA_FIELD(MoveLeft)
            .UMBRA_FIELD(BI)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_FIELD(CutSceneAndBoxStepes)
            .UMBRA_FIELD(SubtiteleTexts)
            .UMBRA_FIELD(TimeLine_First)
            .UMBRA_FIELD(TimeLine_2_1)
            .UMBRA_FIELD(BlackLithing)
            .UMBRA_FIELD(BlackLithing1_2)
            .UMBRA_FIELD(BlackLithing1_5)
            .UMBRA_FIELD(BlackLithingSound)
            .UMBRA_FIELD(SliderTouch)
            .UMBRA_FIELD(TextsInScene)
            .UMBRA_FIELD(HelpBook_Fa)
            .UMBRA_FIELD(HelpBook_En)
            .UMBRA_FIELD(LitghingImageEffect)
            .UMBRA_FIELD(Character)
            .UMBRA_FIELD(LeftButton)
            .UMBRA_FIELD(RightButton)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(PausePanel)
            .UMBRA_FIELD(PauseButton)
            .UMBRA_FIELD(TouchSFX)
            .UMBRA_FIELD(ClickBox)
            .UMBRA_FIELD(ClickBox_2)
            .UMBRA_FIELD(MainMenu_Canvas)
            .UMBRA_FIELD(ViewHelpBook)
            .UMBRA_METHOD(PointerDownLeft)
            .UMBRA_METHOD(PointerDownRight)
            .UMBRA_METHOD(PointerUpLeft)
            .UMBRA_METHOD(PointerUpRight)
            .UMBRA_METHOD(NewGame)
            .UMBRA_METHOD(Animation_1_1)
            .UMBRA_METHOD(MainMenu_DeActive)
            .UMBRA_METHOD(Pause)
            .UMBRA_METHOD(Resume)
            .UMBRA_METHOD(TouchSound)
            .UMBRA_METHOD(BlackLithingHide)
            .UMBRA_METHOD(SliderOnDarvik)
            .UMBRA_METHOD(MoveButtonsDisable)
            .UMBRA_METHOD(MoveButtonsEnable)
            .UMBRA_METHOD(LitghingImageEffectEnable)
            .UMBRA_METHOD(Cutscene1_Timline1_1Desable)
            .UMBRA_METHOD(LoadingHome)
            .UMBRA_METHOD(Home)
            .UMBRA_METHOD(LoadingNextLevel)
            .UMBRA_METHOD(NextLevel)
            .UMBRA_METHOD(HelpBook)
            .UMBRA_METHOD(EnglishLanguageSet)
            .UMBRA_METHOD(FarsiLanguageSet)
            .UMBRA_METHOD(ConvertTextLanguage)
            .UMBRA_DELAYED(LitghingImageEffectDesable)
            .validate(&DarvikCharacter_Level2::problem)
            .order(order::kFirst);
    }
};

} // namespace umbra
