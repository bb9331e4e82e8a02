#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Widgets.h"
#include "game/ExecutionOrder.h"
#include "game/hero/ListPositions.h"
#include "game/hero/TriggerRules.h"

#include <string>
#include <vector>

namespace umbra {

// The hero of episode one's first level: walking and running under the held buttons, the story
// stages of the trigger areas, the knife in the rock, a three-slot inventory, two deaths, the pause and
// the ways out of the level. The level opens behind the main menu and starts with a new game.
//
// Item states (`Wood1`, `Rope1`, `Boat`, `Knife1`): 0 not found, 1 found and on its way to a slot,
// 2 in its slot, 3 selected, 4 wood used, 5 rope or boat used.
class DarvikCharacter : public Script {
public:
    std::string idleAnimationName;
    std::string walkAnimationName;
    std::string PullOutAnimationName;  // the first two pulls
    std::string PullOutAnimationName2; // the final pull
    std::string PickingUp;
    std::string InSwamp;
    std::string Running;
    ComponentRef<AudioSource> FootStepes;
    float runWalkDuration = 1.5f;
    ComponentRef<SkeletonAnimation> skeletonAnimation; // the hero's own, taken when the scene starts
    int Rope1 = 0;
    int Boat = 0;
    int Wood1 = 0;
    int Knife1 = 0;
    int Rope1Number = 0;
    int BoatNumber = 0;
    int Wood1Number = 0;
    int Knife1Number = 0; // never written: the knife is always looked for in slot 0
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    float Speed = 0; // units per second
    float HorizontalMove = 0;
    bool MoveRight = false;
    bool MoveLeft = false;
    ComponentRef<Body2D> RB; // the hero's own, taken when the scene starts
    int BI = 0;
    int CutSceneAndBoxStepes = 0;
    int ObjectExistingNumber = 0;
    int Timline1_1LoopNumber = 1; // 1 before the first pull, 2, 3, then 4 after the final pull
    int ObjectInSceneToDestroy = 0;
    bool alive = true;
    int RunningNumber = 0; // 2 runs, anything else walks
    float SpeedRunning = 0;
    int Level_Number = 0;
    ObjectRef Knife;
    ObjectRef TimeLine_First;
    ObjectRef TimeLine_1_1;
    ObjectRef TimeLine_1_2;
    ObjectRef TimeLine_1_3;
    ObjectRef TimeLine_1_4;
    std::vector<ObjectRef> ObjectsInScene;
    // Level one's ObjectsInScene. No code reaches Belor; Loading is the object of `Loading`.
    enum class LevelOneObject {
        Wood,
        Rope,
        Plank,
        Boat,
        SwampBubbles,
        BoatOnSea,
        Sea,
        PullHint,
        Loading,
        RespawnMark,
        Belor,
        SecondPullSlider,
        FinalPullSlider,
        MoveHelp,
        Count
    };
    // The between-levels scene's ObjectsInScene: spares up to the help picture, which shares level one's.
    enum class BetweenLevelsObject { Vision, MoveHelp = at(LevelOneObject::MoveHelp), Count };
    int ObjectNumber = 0; // the element the delayed show and hide act on, read when they run
    ObjectRef HeartBeat;
    std::vector<ComponentRef<Button>> ObjectExisting;
    // Both levels' ObjectExisting: the inventory, filled from its first slot.
    enum class Slot { First, Second, Third, Count };
    std::vector<std::string> ObjectExistingSprits;
    // Pictures of `ObjectExistingSprits`: each item's plain and highlighted picture, the knife's last.
    static constexpr int kWoodPicture = 0, kRopePicture = 1, kWoodSelected = 2, kRopeSelected = 3;
    static constexpr int kBoatPicture = 4, kBoatSelected = 5, kKnifePicture = 6, kKnifeSelected = 7;
    std::vector<std::string> MoveHelpImage;
    ObjectRef HelpBook_Fa;
    ObjectRef HelpBook_En;
    ObjectRef BlackLithing;
    ObjectRef BlackLithing1_2;
    ObjectRef BlackLithing1_5;
    std::vector<ComponentRef<Text>> TextsInScene;
    ComponentRef<AudioSource> Level1Knife;
    ComponentRef<AudioSource> BlackLithingSound;
    ComponentRef<AudioSource> GameOver_Sound1;
    ComponentRef<AudioSource> GameOverMusic;
    ComponentRef<AudioSource> TouchSFX;
    ComponentRef<AudioSource> FootStepesRunning;
    ComponentRef<Slider> SliderTouch;  // the final pull
    ComponentRef<Slider> SliderTouch2; // the first pull
    ComponentRef<Slider> SliderTouch3; // the second pull
    ObjectRef LitghingImageEffect;
    ObjectRef Rock_Knife;
    ObjectRef Character;
    ObjectRef LeftButton;
    ObjectRef RightButton;
    ObjectRef PauseButton;
    ObjectRef Loading;
    ObjectRef PausePanel;
    ComponentRef<FollowCamera> vcam;
    int ClickBox = 0; // 1 while the hero stands in an area tagged "ClickBox1"
    int ClickBox_2 = 0;
    ObjectRef MainMenu_Canvas;
    ObjectRef ViewHelpBook;
    ComponentRef<Text> GameOverText;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    // The tags of the trigger table, each once: what the registry publishes for the hero.
    static std::vector<std::string_view> comparedTags();

    // Movement buttons.
    void PointerDownLeft();
    void PointerDownRight();
    void PointerUpLeft();
    void PointerUpRight();
    void RunningEnable();
    void MoveButtonsDisable();
    void MoveButtonsEnable();
    void Movement();

    // The opening, the story's timelines and flashes.
    void NewGame();
    void Animation_1_1();
    void MainMenu_DeActive();
    void TimeLine_1_4_show();
    void BlackLithingHide();
    void Cutscene1_Timline1_1Desable();
    void LitghingImageEffectEnable();
    void LitghingImageEffectDesable();
    void ObjectsInTheScenEnable();
    void ObjectsInTheScenDisable();
    void Destroy();

    // The knife in the rock.
    void ClickOnKnife();
    void SliderOnKnife2();
    void SliderOnKnife3();
    void SliderOnKnife();

    // Pick-ups and the inventory.
    void knifeObtained();
    void Rope1Obtained();
    void Wood1Obtained();
    void BoatObtained();
    void ObtainedItem();
    void ObtainedItemsToSelect_0();
    void ObtainedItemsToSelect_1();
    void ObtainedItemsToSelect_2();
    void ObtainedItemsDeSelect_0();
    void ObtainedItemsDeSelect_1();
    void ObtainedItemsDeSelect_2();
    void BoatWoodButton();
    void TouchSfx();

    // Deaths.
    void GameOver();
    void GameOver2();
    void GameOver2_1();

    // Pause, language, help and the ways out.
    void Pause();
    void Resume();
    void TouchSound();
    void EnglishLanguageSet();
    void FarsiLanguageSet();
    void ConvertTextLanguage();
    void HelpBook();
    void getRateToGame();
    void LoadingHome();
    void Home();
    void Loading_RetryLevel();
    void LoadingNextLevel();
    void NextLevel();

    // What the scene must give for the rules above, or an empty string.
    std::string problem() const;

private:
    static const TriggerTable<DarvikCharacter>& triggerRules();
    // Set only while `scenes --explain` runs the table: the list setters then note instead of acting.
    ListEffectNotes* dryRun_ = nullptr;
    template <class Hero> friend std::vector<ListEffect> triggerRuleEffects(Hero&);
    void stop();
    void flash(const ObjectRef& overlay);
    void flashOfStageFive();
    void writeFirstMeeting();
    void writeSecondCall();
    void setCauseOfDeath(std::string_view english, std::string_view farsi);
    void putAtKnife();
    bool pullAllowed(const ComponentRef<Slider>& slider, int stage) const;
    void pickUp(int& item, int& itemNumber, LevelOneObject toDestroy);
    void selectSlot(Slot position);
    void deselectSlot(Slot position);
    void startUse();
    void showObject(LevelOneObject position);
    void hideObject(LevelOneObject position);
    void hideSlot(Slot position);
    // Positions that come from data: `ObjectNumber`, `ObjectExistingNumber`, an item's slot.
    void showObjectAt(int i);
    void hideObjectAt(int i);
    void showSlotAt(int slot);
    void hideSlotAt(int slot);
    void setSlotPicture(int slot, int picture);
    void playTouch();

    bool idleQueued_ = false;

public:
    static void describe(ClassBuilder<DarvikCharacter>& b) {
        b.tags(DarvikCharacter::comparedTags())
            .UMBRA_FIELD(idleAnimationName)
            .UMBRA_FIELD(walkAnimationName)
            .UMBRA_FIELD(PullOutAnimationName)
            .UMBRA_FIELD(PullOutAnimationName2)
            .UMBRA_FIELD(PickingUp)
            .UMBRA_FIELD(InSwamp)
            .UMBRA_FIELD(Running)
            .UMBRA_FIELD(FootStepes)
            .UMBRA_FIELD(runWalkDuration)
            .UMBRA_FIELD(Rope1)
            .UMBRA_FIELD(Boat)
            .UMBRA_FIELD(Wood1)
            .UMBRA_FIELD(Knife1)
            .UMBRA_FIELD(Rope1Number)
            .UMBRA_FIELD(BoatNumber)
            .UMBRA_FIELD(Wood1Number)
            .UMBRA_FIELD(Knife1Number)
            .UMBRA_FIELD(SubtiteleTexts)
            .UMBRA_FIELD(Speed)
            .UMBRA_FIELD(HorizontalMove)
            .UMBRA_FIELD(MoveRight)
            .UMBRA_FIELD(MoveLeft)
            .UMBRA_FIELD(BI)
            .UMBRA_FIELD(CutSceneAndBoxStepes)
            .UMBRA_FIELD(ObjectExistingNumber)
            .UMBRA_FIELD(Timline1_1LoopNumber)
            .UMBRA_FIELD(ObjectInSceneToDestroy)
            .UMBRA_FIELD(alive)
            .UMBRA_FIELD(RunningNumber)
            .UMBRA_FIELD(SpeedRunning)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_FIELD(Knife)
            .UMBRA_FIELD(TimeLine_First)
            .UMBRA_FIELD(TimeLine_1_1)
            .UMBRA_FIELD(TimeLine_1_2)
            .UMBRA_FIELD(TimeLine_1_3)
            .UMBRA_FIELD(TimeLine_1_4)
            .UMBRA_FIELD(ObjectsInScene)
            .UMBRA_FIELD(ObjectNumber)
            .UMBRA_FIELD(HeartBeat)
            .UMBRA_FIELD(ObjectExisting)
            .UMBRA_FIELD(ObjectExistingSprits)
            .UMBRA_FIELD(MoveHelpImage)
            .UMBRA_FIELD(HelpBook_Fa)
            .UMBRA_FIELD(HelpBook_En)
            .UMBRA_FIELD(BlackLithing)
            .UMBRA_FIELD(BlackLithing1_2)
            .UMBRA_FIELD(BlackLithing1_5)
            .UMBRA_FIELD(TextsInScene)
            .UMBRA_FIELD(Level1Knife)
            .UMBRA_FIELD(BlackLithingSound)
            .UMBRA_FIELD(GameOver_Sound1)
            .UMBRA_FIELD(GameOverMusic)
            .UMBRA_FIELD(TouchSFX)
            .UMBRA_FIELD(FootStepesRunning)
            .UMBRA_FIELD(SliderTouch)
            .UMBRA_FIELD(SliderTouch2)
            .UMBRA_FIELD(SliderTouch3)
            .UMBRA_FIELD(LitghingImageEffect)
            .UMBRA_FIELD(Rock_Knife)
            .UMBRA_FIELD(Character)
            .UMBRA_FIELD(LeftButton)
            .UMBRA_FIELD(RightButton)
            .UMBRA_FIELD(PauseButton)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(PausePanel)
            .UMBRA_FIELD(vcam)
            .UMBRA_FIELD(ClickBox)
            .UMBRA_FIELD(ClickBox_2)
            .UMBRA_FIELD(MainMenu_Canvas)
            .UMBRA_FIELD(ViewHelpBook)
            .UMBRA_FIELD(GameOverText)
            .UMBRA_METHOD(PointerDownLeft)
            .UMBRA_METHOD(PointerDownRight)
            .UMBRA_METHOD(PointerUpLeft)
            .UMBRA_METHOD(PointerUpRight)
            .UMBRA_METHOD(RunningEnable)
            .UMBRA_METHOD(NewGame)
            .UMBRA_METHOD(TimeLine_1_4_show)
            .UMBRA_METHOD(Pause)
            .UMBRA_METHOD(Resume)
            .UMBRA_METHOD(TouchSound)
            .UMBRA_METHOD(BlackLithingHide)
            .UMBRA_METHOD(ClickOnKnife)
            .UMBRA_METHOD(SliderOnKnife2)
            .UMBRA_METHOD(SliderOnKnife3)
            .UMBRA_METHOD(SliderOnKnife)
            .UMBRA_METHOD(MoveButtonsDisable)
            .UMBRA_METHOD(MoveButtonsEnable)
            .UMBRA_METHOD(LoadingHome)
            .UMBRA_METHOD(Loading_RetryLevel)
            .UMBRA_METHOD(LoadingNextLevel)
            .UMBRA_METHOD(ObjectsInTheScenEnable)
            .UMBRA_METHOD(ObjectsInTheScenDisable)
            .UMBRA_METHOD(HelpBook)
            .UMBRA_METHOD(knifeObtained)
            .UMBRA_METHOD(Rope1Obtained)
            .UMBRA_METHOD(Wood1Obtained)
            .UMBRA_METHOD(BoatObtained)
            .UMBRA_METHOD(ObtainedItem)
            .UMBRA_METHOD(ObtainedItemsToSelect_0)
            .UMBRA_METHOD(ObtainedItemsToSelect_1)
            .UMBRA_METHOD(ObtainedItemsToSelect_2)
            .UMBRA_METHOD(ObtainedItemsDeSelect_0)
            .UMBRA_METHOD(ObtainedItemsDeSelect_1)
            .UMBRA_METHOD(ObtainedItemsDeSelect_2)
            .UMBRA_METHOD(TouchSfx)
            .UMBRA_METHOD(Destroy)
            .UMBRA_METHOD(EnglishLanguageSet)
            .UMBRA_METHOD(FarsiLanguageSet)
            .UMBRA_METHOD(BoatWoodButton)
            .UMBRA_METHOD(ConvertTextLanguage)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_DELAYED(Movement)
            .UMBRA_DELAYED(Animation_1_1)
            .UMBRA_DELAYED(MainMenu_DeActive)
            .UMBRA_DELAYED(Cutscene1_Timline1_1Desable)
            .UMBRA_DELAYED(LitghingImageEffectEnable)
            .UMBRA_DELAYED(LitghingImageEffectDesable)
            .UMBRA_DELAYED(GameOver)
            .UMBRA_DELAYED(GameOver2)
            .UMBRA_DELAYED(GameOver2_1)
            .UMBRA_DELAYED(Home)
            .UMBRA_DELAYED(NextLevel)
            .validate(&DarvikCharacter::problem)
            .order(order::kFirst);
    }
};

} // namespace umbra
