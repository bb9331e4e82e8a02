#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Widgets.h"
#include "game/ExecutionOrder.h"
#include "game/chapter_state/SceneArray.h"
#include "game/hero/TriggerRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// The hero of every chapter scene of episode two: walking and running under the held on-screen
// buttons, the camera zoom of a run, the story beats that tagged trigger areas start, the slow-motion
// escape, the strike and the scene exits. One class serves every scene; the scene fills its arrays.
// Its files are named EpisodeTwoHero*.
//
// The engine's SkeletonAnimation is at once the component, its track-0 clip player and its skeleton,
// so the hero keeps the one reference `skeletonAnimation` for all three.
class DarvikCharacter_Part2 : public Script {
public:
    std::string idleAnimationName;
    std::string walkAnimationName;
    std::string Running;
    std::string Animation1;
    std::string Animation2;
    std::string Animation3;
    std::string Animation4;
    std::string Animation5;
    std::string Animation6;
    std::string Animation7;
    std::string Strike_1;
    std::string Death;
    ComponentRef<AudioSource> FootStepes;
    ComponentRef<AudioSource> FootStepesRunning;
    ComponentRef<AudioSource> Breath;
    float runWalkDuration = 1.5f;
    ComponentRef<SkeletonAnimation> skeletonAnimation;
    float SpeedRunning = 0;
    float Speed = 0;
    float HorizontalMove = 0;
    bool MoveRight = false;
    bool MoveLeft = false;
    ComponentRef<Body2D> RB;
    int BI = 0;
    int Target_Level = 0;
    // Below 2 the hero walks, from 2 on he runs.
    int RunningNumber = 1;
    float Character_X_Scale = 1;
    float Character_Y_Scale = 1;
    // The scene's own build index.
    int Level_Number = 0;
    std::vector<ObjectRef> ObjectsInScene;
    int ObjectNumber = 0;
    std::vector<ComponentRef<Button>> ObjectExisting;
    std::vector<ComponentRef<Button>> ClickBox_1_Buttons;
    std::vector<ComponentRef<Button>> ClickBox_2_Buttons;
    std::vector<ComponentRef<Button>> ClickBox_3_Buttons;
    std::vector<ObjectRef> ClickBox_1_Magnifires;
    std::vector<ObjectRef> ClickBox_2_Magnifires;
    std::vector<ObjectRef> ClickBox_3_Magnifires;
    std::vector<std::string> ObjectExistingSprits;
    std::vector<std::string> ObjectExistingStrings;
    std::vector<ComponentRef<AudioSource>> Audios;
    std::vector<ComponentRef<BoxCollider2D>> BoxColiders2D;
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    std::vector<ComponentRef<Slider>> Scaping_Slideres;
    ObjectRef Character;
    ObjectRef LeftButton;
    ObjectRef RightButton;
    ObjectRef Strike_Button;
    ObjectRef Loading;
    ComponentRef<FollowCamera> vcam;
    int ClickBox = 0;
    int ClickBox_2 = 0;
    int Audio_Number = 0;
    // 1 while the hero is inside a hiding place; he counts as hidden until he first leaves one.
    int Hiding = 1;
    // Scaled seconds since the last press or release of a direction button, as far as the zoom counted.
    float t = 0;
    float NormalVcamSize = 0;
    float Double_Running_Time = 1;
    float Time_Of_First_Move_Touch = 0;
    int Move_Button_Touch_Number = 0;
    int Zorev_Death_Number = 0;
    bool Running_Time_Check = true;
    float RunningVcamSize = 0;
    // 0: no running; 1: the run button toggles; 2: the scene is played running.
    int RunningEnableNumber = 1;
    int Chapter_Number = 1;
    std::vector<ComponentRef<FrameAnimator>> Animators_Objects;
    std::vector<ObjectRef> Zorev_Strike_Buttons;
    // 0 from a slider broken free until the escape's check, 1 otherwise.
    int Failure = 1;
    int Slider_Passed = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    // Movement and running (EpisodeTwoHero.cpp).
    void PointerDownLeft();
    void PointerUpLeft();
    void PointerDownRight();
    void PointerUpRight();
    void RunningEnable();
    void SetHeroAnimation(int AnimationNumber);
    void MoveButtonsDisable();
    void MoveButtonsEnable();
    void Audios_Unpause();
    void Audio_BGmusic_lvl_1_Mountain_Unpause();
    void ObjectsInTheScenEnable();
    void ObjectsInTheScenDisable();
    void OtherGames();
    void Aparat_Url();
    void Youtube_Url();
    void getRateToGame();

    // Exits, escape and strike (EpisodeTwoHero_Exits.cpp).
    void NextLevel();
    void Loading_Delay(int target);
    void PickingUpAnimation();
    void Escape_Slider(int Slider_Number);
    void Failure_In_Escaping();
    void Strike_1_Button_Pushed();
    void After_Strike_1();

    // What is missing on the hero's own object for him to move, or an empty string.
    std::string problem() const;
    // The tags of both rule tables, each once: what the registry publishes for the hero.
    static std::vector<std::string_view> comparedTags();

private:
    static const TriggerTable<DarvikCharacter_Part2>& triggerRules();
    // Set only while `scenes --explain` runs the table: the list setters then note instead of acting.
    ListEffectNotes* dryRun_ = nullptr;
    template <class Hero> friend std::vector<ListEffect> triggerRuleEffects(Hero&);

    void Movement();
    void walk(float velocity, float xScale, bool running);
    void stand();
    // One frame of the smoothstep ease between two camera sizes; `t` counts from the last press or release.
    void zoom(float from, float to);

    // The shorthands of the trigger rules.
    void stop();
    void exitTo(int buildIndex);
    void strikeReset();
    void zone(int number, bool on);
    void sawBladeDeath(Vec3 scale);
    void escapeBegin();
    void setCharacterLocalPosition(Vec3 p);

    // Elements of the scene arrays by the index a rule names. A scene that gives fewer elements than
    // its tags use gets an error naming the array and the index; the rest of the rule goes on.
    void setObject(int i, bool on);
    void setStrikeButton(int i, bool on);
    void hideArea(int i);
    void sound(int i, void (AudioSource::*op)());
    // The component at element i of a list of component references, or null with an error.
    template <class T> T* component(const std::vector<ComponentRef<T>>& list, int i) const;
    void emptyElement(const void* list, int i) const;

public:
    static void describe(ClassBuilder<DarvikCharacter_Part2>& b) {
        b.tags(DarvikCharacter_Part2::comparedTags())
            .UMBRA_FIELD(idleAnimationName)
            .UMBRA_FIELD(walkAnimationName)
            .UMBRA_FIELD(Running)
            .UMBRA_FIELD(Animation1)
            .UMBRA_FIELD(Animation2)
            .UMBRA_FIELD(Animation3)
            .UMBRA_FIELD(Animation4)
            .UMBRA_FIELD(Animation5)
            .UMBRA_FIELD(Animation6)
            .UMBRA_FIELD(Animation7)
            .UMBRA_FIELD(Strike_1)
            .UMBRA_FIELD(Death)
            .UMBRA_FIELD(FootStepes)
            .UMBRA_FIELD(FootStepesRunning)
            .UMBRA_FIELD(Breath)
            .UMBRA_FIELD(runWalkDuration)
            .UMBRA_FIELD(skeletonAnimation)
            .UMBRA_FIELD(SpeedRunning)
            .UMBRA_FIELD(Speed)
            .UMBRA_FIELD(HorizontalMove)
            .UMBRA_FIELD(MoveRight)
            .UMBRA_FIELD(MoveLeft)
            .UMBRA_FIELD(RB)
            .UMBRA_FIELD(BI)
            .UMBRA_FIELD(Target_Level)
            .UMBRA_FIELD(RunningNumber)
            .UMBRA_FIELD(Character_X_Scale)
            .UMBRA_FIELD(Character_Y_Scale)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_FIELD(ObjectsInScene)
            .UMBRA_FIELD(ObjectNumber)
            .UMBRA_FIELD(ObjectExisting)
            .UMBRA_FIELD(ClickBox_1_Buttons)
            .UMBRA_FIELD(ClickBox_2_Buttons)
            .UMBRA_FIELD(ClickBox_3_Buttons)
            .UMBRA_FIELD(ClickBox_1_Magnifires)
            .UMBRA_FIELD(ClickBox_2_Magnifires)
            .UMBRA_FIELD(ClickBox_3_Magnifires)
            .UMBRA_FIELD(ObjectExistingSprits)
            .UMBRA_FIELD(ObjectExistingStrings)
            .UMBRA_FIELD(Audios)
            .UMBRA_FIELD(BoxColiders2D)
            .UMBRA_FIELD(SubtiteleTexts)
            .UMBRA_FIELD(Scaping_Slideres)
            .UMBRA_FIELD(Character)
            .UMBRA_FIELD(LeftButton)
            .UMBRA_FIELD(RightButton)
            .UMBRA_FIELD(Strike_Button)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(vcam)
            .UMBRA_FIELD(ClickBox)
            .UMBRA_FIELD(ClickBox_2)
            .UMBRA_FIELD(Audio_Number)
            .UMBRA_FIELD(Hiding)
            .UMBRA_FIELD(t)
            .UMBRA_FIELD(NormalVcamSize)
            .UMBRA_FIELD(Double_Running_Time)
            .UMBRA_FIELD(Time_Of_First_Move_Touch)
            .UMBRA_FIELD(Move_Button_Touch_Number)
            .UMBRA_FIELD(Zorev_Death_Number)
            .UMBRA_FIELD(Running_Time_Check)
            .UMBRA_FIELD(RunningVcamSize)
            .UMBRA_FIELD(RunningEnableNumber)
            .UMBRA_FIELD(Chapter_Number)
            .UMBRA_FIELD(Animators_Objects)
            .UMBRA_FIELD(Zorev_Strike_Buttons)
            .UMBRA_FIELD(Failure)
            .UMBRA_FIELD(Slider_Passed)
            .UMBRA_METHOD(PointerDownLeft)
            .UMBRA_METHOD(PointerUpLeft)
            .UMBRA_METHOD(PointerDownRight)
            .UMBRA_METHOD(PointerUpRight)
            .UMBRA_METHOD(RunningEnable)
            .UMBRA_METHOD(SetHeroAnimation)
            .UMBRA_METHOD(MoveButtonsDisable)
            .UMBRA_METHOD(MoveButtonsEnable)
            .UMBRA_METHOD(Audios_Unpause)
            .UMBRA_METHOD(Audio_BGmusic_lvl_1_Mountain_Unpause)
            .UMBRA_METHOD(ObjectsInTheScenEnable)
            .UMBRA_METHOD(ObjectsInTheScenDisable)
            .UMBRA_METHOD(OtherGames)
            .UMBRA_METHOD(Aparat_Url)
            .UMBRA_METHOD(Youtube_Url)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_METHOD(Loading_Delay)
            .UMBRA_METHOD(PickingUpAnimation)
            .UMBRA_METHOD(Escape_Slider)
            .UMBRA_METHOD(Strike_1_Button_Pushed)
            .UMBRA_DELAYED(NextLevel)
            .UMBRA_DELAYED(Failure_In_Escaping)
            .UMBRA_DELAYED(After_Strike_1)
            .order(order::kFirst)
            .validate(&DarvikCharacter_Part2::problem);
    }
};

template <class T>
T* DarvikCharacter_Part2::component(const std::vector<ComponentRef<T>>& list, int i) const {
    const ComponentRef<T>* ref = sceneElement(list, i, *this);
    if (!ref) return nullptr;
    if (T* c = ref->get()) return c;
    emptyElement(&list, i);
    return nullptr;
}

} // namespace umbra
