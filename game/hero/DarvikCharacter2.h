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
#include "game/hero/ListPositions.h"
#include "game/hero/TriggerRules.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// The hero of episode one's levels three, four and five; `Level_Number` says which level the scene
// is. Level three: the compass in the forest, gathering, the axe and the quartz, the fire, the
// explosion. Level four: lamps and outlets, fuses, the dark hand, the bridge, two dark creatures, the
// stones. Level five: the boat and the end of the episode.
class DarvikCharacter2 : public Script {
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
    ComponentRef<AudioSource> FootStepes;
    ComponentRef<AudioSource> FootStepesRunning;
    float runWalkDuration = 1.5f;
    ObjectRef ViewHelpBook;
    ComponentRef<SkeletonAnimation> skeletonAnimation; // the hero's own, taken when the scene starts

    // Level three: what has been gathered, and which tool is held.
    int RedBallyBranch = 0;
    int PurpleFlower = 0;
    int BlueBlue = 0;
    int DryLeaf = 0;
    int RedTree = 0;
    int Carrot = 0;
    int Axe = 0;    // 1 while the axe is held
    int Quartz = 0; // 1 while the quartz is held
    // The six kinds of things the book asks to gather: the counters above, their targets and `GameTexts`.
    static constexpr int kGatherings = 6;
    std::vector<std::string> Books_Level3;
    std::vector<ComponentRef<Text>> BookNumbers_Level3;
    std::string Bangers; // the book numbers' English font
    std::string Koodak;  // and their Farsi font

    // Level four.
    std::vector<ComponentRef<Button>> PowerOutlot;     // the eleven outlets
    std::vector<ComponentRef<Button>> LampButton;      // the eight lamps, shown while not plugged in
    std::vector<std::string> LampButtonSprites;        // lamp pictures by colour, then the empty outlet
    std::vector<std::string> StonePuzzleButtonSprites; // a stone's picture for each of its states
    std::vector<ComponentRef<Button>> StoneButton;
    std::vector<int> LampButtonInt;  // 1 marks the selected lamp
    std::vector<int> PowerOutlotInt; // 0 empty, 10 lamp 0, k lamp k
    // The puzzles' own sizes, which the scene's lists must match.
    static constexpr int kLamps = 8, kOutlets = 11;
    static constexpr int kEmptyOutletPicture = 6; // the last of `LampButtonSprites`, after the colours
    static constexpr int kStones = 5, kStoneStates = 5;
    int FuseBoxSolved = 0;
    int YellowFuse = 0; // 1 while the yellow fuse is held
    int BlueFuse = 0;
    int RedFuse = 0;
    ComponentRef<FrameAnimator> Bridge_Animation; // "Fall1", "Fall2", "Fall3", "Default"
    ComponentRef<FrameAnimator> StonePuzzle;      // "Stone0" ... "Stone4"
    int Stone0 = 3;
    int Stone1 = 2;
    int Stone2 = 0;
    int Stone3 = 1;
    int Stone4 = 4;

    // Level five.
    ComponentRef<FrameAnimator> BoatMove_Animation; // "Move1", "Move2"

    float SpeedRunning = 0;
    float Speed = 0;
    float HorizontalMove = 0;
    bool MoveRight = false;
    bool MoveLeft = false;
    ComponentRef<Body2D> RB; // the hero's own, taken when the scene starts
    int BI = 0;
    int LevelSave = 0;
    int RunningNumber = 0; // 2 runs, anything else walks
    int ObjectExistingNumber = 0;
    int ObjectInSceneToDestroy = 0;
    int Level_Number = 0; // 3, 4 or 5
    std::vector<ObjectRef> ObjectsInScene;
    // Level three's ObjectsInScene.
    enum class LevelThreeObject {
        ForestMap,
        AxeMark,
        Quartz,
        QuartzRock,
        QuartzPieces,
        QuartzRockButton,
        QuartzMark,
        GatherPanel,
        Axe,
        HomeLight,
        HomeDoorClosed,
        HomeDoorOpen,
        Fire,
        FireGlow,
        Firewood,
        Smoke,
        ExplosionFlash,
        Fog1,
        Fog2,
        Fog3,
        ExplosionTimeline,
        AftermathTimeline,
        Crater,
        HomeDoorMessage,
        NotYet,
        Book,
        Count
    };
    // Level four's ObjectsInScene.
    enum class LevelFourObject {
        LampBoard,
        RoomLight,
        DarkRoom,
        FuseBox,
        FuseBoxLever,
        FuseBoxControls,
        DarkHand,
        YellowFuseMark,
        WayOut,
        DarkCreature1,
        DarkCreature2,
        Count
    };
    // Level five's ObjectsInScene.
    enum class LevelFiveObject { Sky, VoiceTimeline, EndingTimeline, SecondPush, FirstPush, Count };
    int ObjectNumber = 0; // the element the delayed show and hide act on, read when they run
    std::vector<ComponentRef<Text>> GameTexts;
    std::vector<ComponentRef<Button>> ObjectExisting;
    // Level four's ObjectExisting: the fuses the fuse box takes.
    enum class LevelFourSlot { RedFuse, BlueFuse, Count };
    std::vector<ComponentRef<AudioSource>> Audios;
    // Level three's Audios; the first two are the level's background, as in every level.
    enum class LevelThreeAudio { ForestLoop, WindLoop, NotYet, Count };
    // Level four's Audios.
    enum class LevelFourAudio {
        MachineLoop,
        CaveLoop,
        Drip,
        Chains,
        Wind,
        PowerOn,
        AfterHandLoop,
        BridgeCrack,
        BridgeFall,
        BridgeCrossed,
        Count
    };
    // Level five's Audios.
    enum class LevelFiveAudio { SeaLoop, Rowing, Count };
    std::vector<ComponentRef<BoxCollider2D>> BoxColiders2D;
    // Level three's BoxColiders2D.
    enum class LevelThreeArea { Turbines, Count };
    // Level four's BoxColiders2D.
    enum class LevelFourArea {
        Turbines,
        Bridge1,
        Bridge2,
        Bridge3,
        Bridge4,
        Bridge5,
        Bridge6,
        Bridge7,
        AfterBridge,
        DarkCreature2,
        CamHeight,
        Count
    };
    ComponentRef<AudioSource> GameOverMusic;
    ComponentRef<AudioSource> TouchSFX;
    ComponentRef<AudioSource> PickUp;
    std::vector<ComponentRef<Text>> TextsInScene;
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    ObjectRef SubtiteleBG;
    ObjectRef HelpBook_Fa;
    ObjectRef HelpBook_En;
    ComponentRef<Slider> SliderTouch;  // level five: the first boat push
    ComponentRef<Slider> SliderTouch2; // and the second
    ObjectRef Character;
    ObjectRef LeftButton;
    ObjectRef RightButton;
    ObjectRef Loading;
    ObjectRef PausePanel;
    ObjectRef PauseButton;
    ComponentRef<FollowCamera> vcam;
    int ClickBox = 0; // 1 while the hero stands in an area tagged "ClickBox1"
    int ClickBox_2 = 0;
    ObjectRef MainMenu_Canvas;
    ComponentRef<Text> GameOverText;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    // The tags of the trigger table, each once: what the registry publishes for the hero.
    static std::vector<std::string_view> comparedTags();

    // Shared by the three levels.
    void PointerDownLeft();
    void PointerDownRight();
    void PointerUpLeft();
    void PointerUpRight();
    void RunningEnable();
    void MoveButtonsDisable();
    void MoveButtonsEnable();
    void MainMenu_DeActive();
    void NewGameStory();
    void PickUpSound();
    void ObtainedItem();
    void Destroy();
    void PickingUpAnimation();
    void FirstAction();
    void ObjectsInTheScenEnable();
    void ObjectsInTheScenDisable();
    void ObjectDeleyUnselcteing(int i);
    void AudiosPlay();
    void GameOver();
    void Pause();
    void Resume();
    void TouchSound();
    void HelpBook();
    void LoadingHome();
    void Home();
    void Loading_RetryLevel();
    void LoadingNextLevel();
    void NextLevel();
    void getRateToGame();
    void Aparat_Url();
    void Youtube_Url();

    // Language.
    void EnglishLanguageSet();
    void FarsiLanguageSet();
    void EnglishLanguageSet_Level4();
    void FarsiLanguageSet_Level4();
    void EnglishLanguageSet_Level5();
    void FarsiLanguageSet_Level5();
    void ConvertTextLanguage_Level3();
    void ConvertTextLanguage_Level4();
    void ConvertTextLanguage_Level5();

    // Level three.
    Routine East1();
    Routine West1();
    Routine South1();
    Routine North1();
    Routine End();
    void ToolsSelcting_Level3(int i);
    void QuartzObtaining();
    void EvrythingObtained();
    void EvrythingFire();
    void EvrythingFire2();
    void Explosion();
    void Explosion2();
    void Explosion3();
    void AfterMath();
    void ClickOnHomeDoor();

    // Level four.
    void LampButtonSelect(int i);
    void PoweroutlotSelect(int i);
    void FuseBox2(int i);
    void DarkHand1();
    void DarkHand1_End();
    void GameOver_Bridge();
    void Retry_Bridge();
    void DarkCreature_1();
    void DarkCreature_1_1();
    void DarkCreature_1_2();
    void DarkCreature_2();
    void DarkCreature_2_1();
    void DarkCreature_2_2();
    void StoneButtonSelect(int i);
    void EndOfLevel4();

    // Level five.
    void BoatMove(int i);
    void Fv1();
    void Fv2();
    void EndAnimation();

    // What the scene of this level must give for the rules above, or an empty string.
    std::string problem() const;

private:
    static const TriggerTable<DarvikCharacter2>& triggerRules();
    // Set only while `scenes --explain` runs the table: the list setters then note instead of acting.
    ListEffectNotes* dryRun_ = nullptr;
    template <class Hero> friend std::vector<ListEffect> triggerRuleEffects(Hero&);
    Routine moveTo(Vec3 place);
    void play(const std::string& clip);
    void faceLeft();
    void faceRight();
    // The list setters and getters take a level's names of the list's positions; the ...At forms take
    // a position that comes from data (`ObjectNumber`, `ObjectExistingNumber`, a loop over the list).
    void showObject(LevelThreeObject o) { showObjectAt(at(o)); }
    void showObject(LevelFourObject o) { showObjectAt(at(o)); }
    void showObject(LevelFiveObject o) { showObjectAt(at(o)); }
    void hideObject(LevelThreeObject o) { hideObjectAt(at(o)); }
    void hideObject(LevelFourObject o) { hideObjectAt(at(o)); }
    void hideObject(LevelFiveObject o) { hideObjectAt(at(o)); }
    const ObjectRef* object(LevelThreeObject o) const;
    void hideSlot(LevelFourSlot s) { hideSlotAt(at(s)); }
    AudioSource* audio(LevelThreeAudio a) { return audioAt(at(a)); }
    AudioSource* audio(LevelFourAudio a) { return audioAt(at(a)); }
    AudioSource* audio(LevelFiveAudio a) { return audioAt(at(a)); }
    void setArea(LevelThreeArea a, bool on) { setAreaAt(at(a), on); }
    void setArea(LevelFourArea a, bool on) { setAreaAt(at(a), on); }
    void showObjectAt(int i);
    void hideObjectAt(int i);
    void showSlotAt(int i);
    void hideSlotAt(int i);
    AudioSource* audioAt(int i);
    void setAreaAt(int i, bool on);
    std::array<AudioSource*, 2> background();
    void pauseBackground();
    void resumeBackground();
    void refuse();
    void writeCounters();
    void giveWay(const char* fall);
    void setCauseOfDeath(std::string_view english, std::string_view farsi);
    bool outletsSolved() const;
    void setButtonPicture(const std::vector<ComponentRef<Button>>& buttons, int i,
                          const std::vector<std::string>& pictures, int picture);
    void playTouch();

    bool idleQueued_ = false;

public:
    static void describe(ClassBuilder<DarvikCharacter2>& b) {
        b.tags(DarvikCharacter2::comparedTags())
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
            .UMBRA_FIELD(FootStepes)
            .UMBRA_FIELD(FootStepesRunning)
            .UMBRA_FIELD(runWalkDuration)
            .UMBRA_FIELD(ViewHelpBook)
            .UMBRA_FIELD(RedBallyBranch)
            .UMBRA_FIELD(PurpleFlower)
            .UMBRA_FIELD(BlueBlue)
            .UMBRA_FIELD(DryLeaf)
            .UMBRA_FIELD(RedTree)
            .UMBRA_FIELD(Carrot)
            .UMBRA_FIELD(Axe)
            .UMBRA_FIELD(Quartz)
            .UMBRA_FIELD(Books_Level3)
            .UMBRA_FIELD(BookNumbers_Level3)
            .UMBRA_FIELD(Bangers)
            .UMBRA_FIELD(Koodak)
            .UMBRA_FIELD(PowerOutlot)
            .UMBRA_FIELD(LampButton)
            .UMBRA_FIELD(LampButtonSprites)
            .UMBRA_FIELD(StonePuzzleButtonSprites)
            .UMBRA_FIELD(StoneButton)
            .UMBRA_FIELD(FuseBoxSolved)
            .UMBRA_FIELD(YellowFuse)
            .UMBRA_FIELD(BlueFuse)
            .UMBRA_FIELD(RedFuse)
            .UMBRA_FIELD(Bridge_Animation)
            .UMBRA_FIELD(StonePuzzle)
            .UMBRA_FIELD(Stone0)
            .UMBRA_FIELD(Stone1)
            .UMBRA_FIELD(Stone2)
            .UMBRA_FIELD(Stone3)
            .UMBRA_FIELD(Stone4)
            .UMBRA_FIELD(BoatMove_Animation)
            .UMBRA_FIELD(SpeedRunning)
            .UMBRA_FIELD(Speed)
            .UMBRA_FIELD(HorizontalMove)
            .UMBRA_FIELD(MoveRight)
            .UMBRA_FIELD(MoveLeft)
            .UMBRA_FIELD(BI)
            .UMBRA_FIELD(LevelSave)
            .UMBRA_FIELD(RunningNumber)
            .UMBRA_FIELD(ObjectExistingNumber)
            .UMBRA_FIELD(ObjectInSceneToDestroy)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_FIELD(ObjectsInScene)
            .UMBRA_FIELD(ObjectNumber)
            .UMBRA_FIELD(GameTexts)
            .UMBRA_FIELD(ObjectExisting)
            .UMBRA_FIELD(Audios)
            .UMBRA_FIELD(BoxColiders2D)
            .UMBRA_FIELD(GameOverMusic)
            .UMBRA_FIELD(TouchSFX)
            .UMBRA_FIELD(PickUp)
            .UMBRA_FIELD(TextsInScene)
            .UMBRA_FIELD(SubtiteleTexts)
            .UMBRA_FIELD(SubtiteleBG)
            .UMBRA_FIELD(HelpBook_Fa)
            .UMBRA_FIELD(HelpBook_En)
            .UMBRA_FIELD(SliderTouch)
            .UMBRA_FIELD(SliderTouch2)
            .UMBRA_FIELD(Character)
            .UMBRA_FIELD(LeftButton)
            .UMBRA_FIELD(RightButton)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(PausePanel)
            .UMBRA_FIELD(PauseButton)
            .UMBRA_FIELD(vcam)
            .UMBRA_FIELD(ClickBox)
            .UMBRA_FIELD(ClickBox_2)
            .UMBRA_FIELD(MainMenu_Canvas)
            .UMBRA_FIELD(GameOverText)
            .UMBRA_METHOD(PointerDownLeft)
            .UMBRA_METHOD(PointerDownRight)
            .UMBRA_METHOD(PointerUpLeft)
            .UMBRA_METHOD(PointerUpRight)
            .UMBRA_METHOD(RunningEnable)
            .UMBRA_METHOD(HelpBook)
            .UMBRA_METHOD(Pause)
            .UMBRA_METHOD(Resume)
            .UMBRA_METHOD(TouchSound)
            .UMBRA_METHOD(LoadingHome)
            .UMBRA_METHOD(Loading_RetryLevel)
            .UMBRA_METHOD(LoadingNextLevel)
            .UMBRA_METHOD(NewGameStory)
            .UMBRA_METHOD(PickUpSound)
            .UMBRA_METHOD(ObtainedItem)
            .UMBRA_METHOD(Destroy)
            .UMBRA_METHOD(PickingUpAnimation)
            .UMBRA_METHOD(FirstAction)
            .UMBRA_METHOD(MoveButtonsDisable)
            .UMBRA_METHOD(MoveButtonsEnable)
            .UMBRA_METHOD(MainMenu_DeActive)
            .UMBRA_METHOD(ObjectsInTheScenEnable)
            .UMBRA_METHOD(ObjectsInTheScenDisable)
            .UMBRA_METHOD(ObjectDeleyUnselcteing)
            .UMBRA_METHOD(EnglishLanguageSet)
            .UMBRA_METHOD(FarsiLanguageSet)
            .UMBRA_METHOD(EnglishLanguageSet_Level4)
            .UMBRA_METHOD(FarsiLanguageSet_Level4)
            .UMBRA_METHOD(EnglishLanguageSet_Level5)
            .UMBRA_METHOD(FarsiLanguageSet_Level5)
            .UMBRA_METHOD(ConvertTextLanguage_Level3)
            .UMBRA_METHOD(ConvertTextLanguage_Level4)
            .UMBRA_METHOD(ConvertTextLanguage_Level5)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_METHOD(Aparat_Url)
            .UMBRA_METHOD(Youtube_Url)
            .UMBRA_METHOD(East1)
            .UMBRA_METHOD(West1)
            .UMBRA_METHOD(South1)
            .UMBRA_METHOD(North1)
            .UMBRA_METHOD(End)
            .UMBRA_METHOD(ToolsSelcting_Level3)
            .UMBRA_METHOD(QuartzObtaining)
            .UMBRA_METHOD(EvrythingObtained)
            .UMBRA_METHOD(EvrythingFire)
            .UMBRA_METHOD(AfterMath)
            .UMBRA_METHOD(ClickOnHomeDoor)
            .UMBRA_METHOD(LampButtonSelect)
            .UMBRA_METHOD(PoweroutlotSelect)
            .UMBRA_METHOD(FuseBox2)
            .UMBRA_METHOD(StoneButtonSelect)
            .UMBRA_METHOD(EndOfLevel4)
            .UMBRA_METHOD(BoatMove)
            .UMBRA_DELAYED(AudiosPlay)
            .UMBRA_DELAYED(GameOver)
            .UMBRA_DELAYED(Home)
            .UMBRA_DELAYED(NextLevel)
            .UMBRA_DELAYED(EvrythingFire2)
            .UMBRA_DELAYED(Explosion)
            .UMBRA_DELAYED(Explosion2)
            .UMBRA_DELAYED(Explosion3)
            .UMBRA_DELAYED(DarkHand1)
            .UMBRA_DELAYED(DarkHand1_End)
            .UMBRA_DELAYED(GameOver_Bridge)
            .UMBRA_DELAYED(Retry_Bridge)
            .UMBRA_DELAYED(DarkCreature_1)
            .UMBRA_DELAYED(DarkCreature_1_1)
            .UMBRA_DELAYED(DarkCreature_1_2)
            .UMBRA_DELAYED(DarkCreature_2_1)
            .UMBRA_DELAYED(DarkCreature_2_2)
            .UMBRA_DELAYED(Fv1)
            .UMBRA_DELAYED(Fv2)
            .UMBRA_DELAYED(EndAnimation)
            .validate(&DarvikCharacter2::problem)
            .order(order::kFirst);
    }
};

} // namespace umbra
