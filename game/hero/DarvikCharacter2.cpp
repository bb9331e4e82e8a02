/*
 * Drives one hero through three different levels: Level_Number, which must be 3, 4 or 5, chooses
 * the setup in start, the background sounds, the items that can be held and the lists that problem
 * demands. Presses set direction flags, which update and fixedUpdate pass on to the shared walking
 * functions. Showing, collecting and holding things works through positions kept in fields such as
 * ObjectNumber and ObjectExistingNumber, and ends in setters that look the element up and skip a
 * missing one. The home and retry paths set the time scale back to 1, because a pause leaves it
 * near zero.
 */
#include "game/hero/DarvikCharacter2.h"

#include "engine/core/Game.h"
#include "game/chapter_state/SceneArray.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/HeroWalking.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/TextTables.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

// The common part hides all controls, then the branch for the level writes its texts and shows the
// controls it uses. The order matters, since the hides would undo a branch that ran earlier.
void DarvikCharacter2::start() {
    ViewHelpBook.show();
    SavedState save(game().store());
    // Read before the save at the end of this method overwrites it, so the field keeps the level
    // stored by an earlier scene, or 1 when nothing is stored.
    LevelSave = save.get(keys::LevelSave, 1);
    RB = gameObject().getComponent<Body2D>();
    MoveLeft = false;
    MoveRight = false;
    // Kept for Home, which subtracts it from the current index to reach scene 0.
    BI = game().currentSceneIndex();
    Loading.hide();
    LeftButton.hide();
    RightButton.hide();
    PauseButton.hide();
    skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
    if (Level_Number == 3) {
        ConvertTextLanguage_Level3();
        LeftButton.show();
        RightButton.show();
        PauseButton.show();
        writeCounters();
    } else if (Level_Number == 4) {
        ConvertTextLanguage_Level4();
        LeftButton.show();
        RightButton.show();
        PauseButton.show();
        // Replaces whatever the lists held, so the puzzle begins with exactly kLamps and kOutlets
        // entries, all 0.
        LampButtonInt.assign(kLamps, 0);
        PowerOutlotInt.assign(kOutlets, 0);
    } else if (Level_Number == 5) {
        ConvertTextLanguage_Level5();
        // Level five offers only the way to the right at first; the left and pause buttons stay
        // hidden.
        RightButton.show();
    }
    // Runs over the list's real length because the levels differ in slots: problem demands a
    // minimum only for level four, and an empty list simply hides nothing.
    for (int i = 0; i < int(ObjectExisting.size()); ++i)
        hideSlotAt(i);
    save.set(keys::LevelSave, Level_Number);
}

void DarvikCharacter2::update() {
    // Only the value 2 runs. It swaps both the speed and the order of the two footstep sounds, the
    // one in use going first.
    const bool running = RunningNumber == 2;
    walkFrame(*this, running ? SpeedRunning : Speed, (running ? FootStepesRunning : FootStepes).get(),
              (running ? FootStepes : FootStepesRunning).get(), idleQueued_);
}

void DarvikCharacter2::fixedUpdate() {
    pushHorizontalMove(*this);
}

void DarvikCharacter2::PointerDownLeft() {
    pressMove(*this, MoveLeft, RunningNumber == 2 ? Running : walkAnimationName);
}

void DarvikCharacter2::PointerDownRight() {
    pressMove(*this, MoveRight, RunningNumber == 2 ? Running : walkAnimationName);
}

void DarvikCharacter2::PointerUpLeft() {
    MoveLeft = false;
}

void DarvikCharacter2::PointerUpRight() {
    MoveRight = false;
}

// Level five is walked only.
void DarvikCharacter2::RunningEnable() {
    if (Level_Number != 3 && Level_Number != 4) return;
    // From 0 the presses give 1, 2, 1, 2, so the first still walks and the second runs.
    RunningNumber = RunningNumber + 1 > 2 ? 1 : RunningNumber + 1;
}

void DarvikCharacter2::MoveButtonsDisable() {
    LeftButton.hide();
    RightButton.hide();
    // A button that is hidden while held may never report its release, so both flags are cleared
    // here; a flag left set would keep the hero moving.
    MoveLeft = false;
    MoveRight = false;
}

void DarvikCharacter2::MoveButtonsEnable() {
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter2::MainMenu_DeActive() {
    LeftButton.show();
    RightButton.show();
    PauseButton.show();
    MainMenu_Canvas.hide();
}

// The story starts again at level one.
void DarvikCharacter2::NewGameStory() {
    Loading.show();
    // The saved level goes back to 1 here, while Home only changes the scene. The scale is
    // restored before the delayed call, so that its 3 s pass at normal speed.
    SavedState(game().store()).set(keys::LevelSave, 1);
    game().setTimeScale(1);
    UMBRA_INVOKE(Home, 3);
}

void DarvikCharacter2::PickUpSound() {
    if (auto* sound = PickUp.get()) sound->play();
}

void DarvikCharacter2::ObtainedItem() {
    // The counter is the next free position: at 0 the first item shows slot 0 and leaves 1 for the
    // second. Showing must come before counting, or slot 0 would be skipped.
    showSlotAt(ObjectExistingNumber);
    ++ObjectExistingNumber;
}

void DarvikCharacter2::Destroy() {
    // Nothing happens when the position has no element or its object is already gone.
    if (const ObjectRef* o = sceneElement(ObjectsInScene, ObjectInSceneToDestroy, *this))
        if (GameObject* obj = o->get()) game().destroy(*obj);
}

void DarvikCharacter2::PickingUpAnimation() {
    play(Animation3);
}

void DarvikCharacter2::FirstAction() {
    play(Animation1);
}

void DarvikCharacter2::ObjectsInTheScenEnable() {
    showObjectAt(ObjectNumber);
}

// Ends the hold of whatever `ObjectNumber` names when this runs, not when it was scheduled.
void DarvikCharacter2::ObjectsInTheScenDisable() {
    hideObjectAt(ObjectNumber);
    // Level three clears only the item whose mark was hidden, so the other keeps its state. Level
    // four has a single held item and clears it whatever the position.
    if (Level_Number == 3) {
        if (ObjectNumber == at(LevelThreeObject::QuartzMark)) Quartz = 0;
        if (ObjectNumber == at(LevelThreeObject::AxeMark)) Axe = 0;
    } else if (Level_Number == 4) {
        YellowFuse = 0;
    }
}

// Holds item i for 3 s; its mark is element i of `ObjectsInScene`.
void DarvikCharacter2::ObjectDeleyUnselcteing(int i) {
    // The position is stored for the delayed call, which takes no argument. The item's flag goes
    // to 1 at once and back to 0 when that call runs; the mark itself is not shown here.
    ObjectNumber = i;
    UMBRA_INVOKE(ObjectsInTheScenDisable, 3);
    if (Level_Number == 4 && i == at(LevelFourObject::YellowFuseMark)) YellowFuse = 1;
    if (Level_Number == 3) {
        if (i == at(LevelThreeObject::QuartzMark)) Quartz = 1;
        if (i == at(LevelThreeObject::AxeMark)) Axe = 1;
    }
}

void DarvikCharacter2::AudiosPlay() {
    if (Level_Number == 3) resumeBackground();
}

// Ends a life: movement stops, the text and the loading screen appear over the paused background
// sounds, and the level is loaded again after 9 s. The flags are cleared as well as the buttons
// hidden, so a held button does not carry the hero on.
void DarvikCharacter2::GameOver() {
    MoveLeft = false;
    MoveRight = false;
    LeftButton.hide();
    RightButton.hide();
    Loading.show();
    if (auto* music = GameOverMusic.get()) music->play();
    UMBRA_INVOKE(Loading_RetryLevel, 9);
    setObjectActive(GameOverText, true);
    pauseBackground();
}

void DarvikCharacter2::Pause() {
    PauseButton.hide();
    PausePanel.show();
    playTouch();
    // Resume, LoadingHome, NewGameStory and Loading_RetryLevel set this back to 1; a new way out
    // of the pause has to do the same.
    game().setTimeScale(0.001);
}

void DarvikCharacter2::Resume() {
    PausePanel.hide();
    game().setTimeScale(1);
    playTouch();
    PauseButton.show();
}

void DarvikCharacter2::TouchSound() {
    playTouch();
}

void DarvikCharacter2::HelpBook() {
    showHelpBook(game(), HelpBook_En, HelpBook_Fa);
}

void DarvikCharacter2::LoadingHome() {
    // Must come before the delayed call: at 0.001, its 2 s in scaled time would take 2000 s.
    game().setTimeScale(1);
    Loading.show();
    UMBRA_INVOKE(Home, 2);
}

void DarvikCharacter2::Home() {
    // With BI equal to the index of this scene the result is 0, wherever the level stands in the
    // list of scenes.
    game().loadScene(game().currentSceneIndex() - BI);
}

void DarvikCharacter2::Loading_RetryLevel() {
    game().setTimeScale(1);
    game().loadScene(game().currentSceneIndex());
}

void DarvikCharacter2::LoadingNextLevel() {
    Loading.show();
    UMBRA_INVOKE(NextLevel, 2);
}

void DarvikCharacter2::NextLevel() {
    game().loadScene(game().currentSceneIndex() + 1);
}

void DarvikCharacter2::getRateToGame() {
    links::rateEpisodeOneInBazaar(game());
}

void DarvikCharacter2::Aparat_Url() {
    links::openAparatChannel(game());
}

void DarvikCharacter2::Youtube_Url() {
    links::openYouTubeChannel(game());
}

// Checks only what the current level uses, and returns the first problem found with the level's
// number in front. An empty string means that every check passed.
std::string DarvikCharacter2::problem() const {
    std::vector<std::string> shortLists;
    // Stays null only for a level outside 3 to 5, and that case returns before the table is used.
    const TextTable* table = nullptr;
    if (Level_Number == 3) {
        table = &level3Table();
        shortLists = {tooShort(*this, ObjectsInScene, positionCount<LevelThreeObject>()),
                      tooShort(*this, Audios, positionCount<LevelThreeAudio>()),
                      tooShort(*this, BoxColiders2D, positionCount<LevelThreeArea>()),
                      tooShort(*this, GameTexts, kGatherings),
                      tooShort(*this, Books_Level3, languagePictureCount())};
    } else if (Level_Number == 4) {
        table = &level4Table();
        shortLists = {tooShort(*this, ObjectsInScene, positionCount<LevelFourObject>()),
                      tooShort(*this, Audios, positionCount<LevelFourAudio>()),
                      tooShort(*this, BoxColiders2D, positionCount<LevelFourArea>()),
                      tooShort(*this, ObjectExisting, positionCount<LevelFourSlot>()),
                      tooShort(*this, PowerOutlot, kOutlets),
                      tooShort(*this, LampButton, kLamps),
                      tooShort(*this, LampButtonSprites, kEmptyOutletPicture + 1),
                      tooShort(*this, StoneButton, kStones),
                      tooShort(*this, StonePuzzleButtonSprites, kStoneStates)};
    } else if (Level_Number == 5) {
        table = &level5Table();
        shortLists = {tooShort(*this, ObjectsInScene, positionCount<LevelFiveObject>()),
                      tooShort(*this, Audios, positionCount<LevelFiveAudio>())};
    } else {
        // Any other number is refused here, which matters because background treats everything
        // except 3 and 4 as level five.
        return fmt::format("{} is {}; this hero plays levels 3, 4 and 5", UMBRA_NAME_OF(Level_Number),
                           Level_Number);
    }
    for (const std::string& p : shortLists)
        if (!p.empty()) return fmt::format("level {}: {}", Level_Number, p);
    if (std::string p = textTableProblem(*this, *table, TextsInScene, SubtiteleTexts); !p.empty())
        return fmt::format("level {}: {}", Level_Number, p);
    return {};
}

void DarvikCharacter2::play(const std::string& clip) {
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(clip, true);
}

void DarvikCharacter2::faceLeft() {
    // A negative x scale mirrors the figure about its own origin; y and z keep their size.
    Character.setLocalScale({-1, 1, 1});
}

void DarvikCharacter2::faceRight() {
    Character.setLocalScale({1, 1, 1});
}

void DarvikCharacter2::showObjectAt(int i) {
    // While dryRun_ is set, the change is only noted. This test has to stay ahead of the lookup,
    // as in the other list setters below.
    if (dryRun_) return dryRun_->note(*this, &ObjectsInScene, i, "shown");
    if (const ObjectRef* o = sceneElement(ObjectsInScene, i, *this)) o->show();
}

// Gives null when the list has no such element, so callers must check the result.
const ObjectRef* DarvikCharacter2::object(LevelThreeObject o) const {
    return sceneElement(ObjectsInScene, at(o), *this);
}

void DarvikCharacter2::hideObjectAt(int i) {
    if (dryRun_) return dryRun_->note(*this, &ObjectsInScene, i, "hidden");
    if (const ObjectRef* o = sceneElement(ObjectsInScene, i, *this)) o->hide();
}

void DarvikCharacter2::showSlotAt(int i) {
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, i, "shown");
    if (const auto* slot = sceneElement(ObjectExisting, i, *this)) setObjectActive(*slot, true);
}

void DarvikCharacter2::hideSlotAt(int i) {
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, i, "hidden");
    if (const auto* slot = sceneElement(ObjectExisting, i, *this)) setObjectActive(*slot, false);
}

// Null covers two cases, a missing element and a reference to nothing, so one check by the caller
// is enough.
AudioSource* DarvikCharacter2::audioAt(int i) {
    const auto* source = sceneElement(Audios, i, *this);
    return source ? source->get() : nullptr;
}

void DarvikCharacter2::setAreaAt(int i, bool on) {
    // The note records the wanted state as a word, so a dry run tells enabling from disabling
    // without touching the collider.
    if (dryRun_) return dryRun_->note(*this, &BoxColiders2D, i, on ? "enabled" : "disabled");
    if (const auto* area = sceneElement(BoxColiders2D, i, *this))
        if (BoxCollider2D* box = area->get()) box->setEnabled(on);
}

// The first two sounds of every level, paused while a scene or the end of a life plays.
std::array<AudioSource*, 2> DarvikCharacter2::background() {
    if (Level_Number == 3) return {audio(LevelThreeAudio::ForestLoop), audio(LevelThreeAudio::WindLoop)};
    if (Level_Number == 4) return {audio(LevelFourAudio::MachineLoop), audio(LevelFourAudio::CaveLoop)};
    return {audio(LevelFiveAudio::SeaLoop), audio(LevelFiveAudio::Rowing)};
}

void DarvikCharacter2::pauseBackground() {
    // Either source may be null, as audioAt allows; the other is still paused.
    for (AudioSource* a : background())
        if (a) a->pause();
}

void DarvikCharacter2::resumeBackground() {
    for (AudioSource* a : background())
        if (a) a->unPause();
}

void DarvikCharacter2::playTouch() {
    if (auto* touch = TouchSFX.get()) touch->play();
}

} // namespace umbra
