/*
 * Runs level three's chain of tasks: travel by compass, gather, break the quartz with the axe,
 * light the fire, and watch the scenes that follow. Each step tests counters or flags on the hero,
 * then swaps scene objects and plays a clip. Longer scenes are split into methods that schedule
 * the next one with `UMBRA_INVOKE`, so the delays set the order. A scene that takes the buttons
 * away relies on a later step to give them back.
 */
#include "game/chapter_state/SceneArray.h"
#include "game/hero/DarvikCharacter2.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// What the book asks to gather, in the order of the counters and of `GameTexts`.
constexpr std::array<int, DarvikCharacter2::kGatherings> kTargets{3, 4, 6, 4, 1, 3};

} // namespace

// Compass: each direction takes the hero to his part of the forest 2 s after the touch.
Routine DarvikCharacter2::moveTo(Vec3 place) {
    co_await WaitSeconds{2};
    Character.setPosition(place);
    // The map is hidden 3 s after the move, so 5 s after the touch.
    ObjectNumber = at(LevelThreeObject::ForestMap);
    UMBRA_INVOKE(ObjectsInTheScenDisable, 3);
}

Routine DarvikCharacter2::East1() {
    return moveTo({247, -200, 0});
}

Routine DarvikCharacter2::West1() {
    return moveTo({39, -385, 0});
}

Routine DarvikCharacter2::South1() {
    return moveTo({400, -600, 0});
}

Routine DarvikCharacter2::North1() {
    return moveTo({240, 0, 0});
}

Routine DarvikCharacter2::End() {
    return moveTo({314, -785, 0});
}

void DarvikCharacter2::writeCounters() {
    // The order must match `kTargets` and `GameTexts`, since one index serves all three: with two
    // of the first kind gathered, the first text reads 2/3.
    const std::array<int, kGatherings> counts{RedBallyBranch, PurpleFlower, BlueBlue,
                                              DryLeaf,        RedTree,      Carrot};
    for (int i = 0; i < kGatherings; ++i)
        if (const auto* text = sceneElement(GameTexts, i, *this))
            if (Text* t = text->get())
                t->text = fmt::format("{}/{}", counts[std::size_t(i)], kTargets[std::size_t(i)]);
}

// Counters have no upper bound: gathering too much spoils the set as much as too little.
void DarvikCharacter2::ToolsSelcting_Level3(int i) {
    // Pointers, so that the increment reaches the hero's own fields: i = 2 adds one to `BlueBlue`.
    // An index outside 0 to 5 counts nothing, but the texts are still written.
    std::array<int*, kGatherings> counters{&RedBallyBranch, &PurpleFlower, &BlueBlue,
                                           &DryLeaf,        &RedTree,      &Carrot};
    if (i >= 0 && i < kGatherings) ++*counters[std::size_t(i)];
    writeCounters();
}

// Not yet: the refusal mark from 0.5 s to 5 s, with its sound.
void DarvikCharacter2::refuse() {
    // Both delayed calls read `ObjectNumber` when they run, so it has to keep this value until the
    // hide at 5 s.
    ObjectNumber = at(LevelThreeObject::NotYet);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 0.5);
    UMBRA_INVOKE(ObjectsInTheScenDisable, 5);
    if (AudioSource* notYet = audio(LevelThreeAudio::NotYet)) {
        notYet->stop();
        notYet->play();
    }
}

void DarvikCharacter2::EvrythingObtained() {
    const std::array<int, kGatherings> counts{RedBallyBranch, PurpleFlower, BlueBlue,
                                              DryLeaf,        RedTree,      Carrot};
    // All six counts must match exactly: 3, 4, 7, 4, 1, 3 is refused for its one extra `BlueBlue`.
    if (counts != kTargets) {
        refuse();
        return;
    }
    hideObject(LevelThreeObject::GatherPanel);
    // This only shows the axe; the `Axe` flag that `QuartzObtaining` tests is not changed here.
    showObject(LevelThreeObject::Axe);
    playTouch();
    play(Animation3);
}

// The axe breaks the quartz only while it is held.
void DarvikCharacter2::QuartzObtaining() {
    if (Axe != 1) return;
    hideObject(LevelThreeObject::AxeMark);
    hideObject(LevelThreeObject::QuartzRock);
    hideObject(LevelThreeObject::QuartzRockButton);
    showObject(LevelThreeObject::Quartz);
    showObject(LevelThreeObject::QuartzPieces);
    play(Animation3);
    playTouch();
}

void DarvikCharacter2::EvrythingFire() {
    // Away from the fire's area the touch does nothing at all; inside it, a missing quartz gets
    // the refusal mark and sound.
    if (ClickBox != 1) return;
    if (Quartz != 1) {
        refuse();
        return;
    }
    Character.setPosition({68.1f, -786.6721f, 0});
    faceLeft();
    PauseButton.hide();
    MoveButtonsDisable();
    pauseBackground();
    for (LevelThreeObject o : {LevelThreeObject::Quartz, LevelThreeObject::QuartzMark,
                               LevelThreeObject::FireGlow, LevelThreeObject::Firewood})
        hideObject(o);
    showObject(LevelThreeObject::Fire);
    play(Animation5);
    // The buttons and the background sound stay off until this call gives them back 16 s later,
    // together with the glow hidden above.
    UMBRA_INVOKE(EvrythingFire2, 16);
    showObject(LevelThreeObject::Smoke);
}

void DarvikCharacter2::EvrythingFire2() {
    showObject(LevelThreeObject::FireGlow);
    MoveButtonsEnable();
    PauseButton.show();
    resumeBackground();
}

void DarvikCharacter2::Explosion() {
    play(Animation6);
    UMBRA_INVOKE(Explosion2, 5);
}

void DarvikCharacter2::Explosion2() {
    faceLeft();
}

void DarvikCharacter2::Explosion3() {
    // Not scheduled by `Explosion2`, so its moment does not follow from the 5 s delay in
    // `Explosion`.
    MoveButtonsEnable();
    PauseButton.show();
    showObject(LevelThreeObject::Crater);
}

void DarvikCharacter2::AfterMath() {
    faceLeft();
    showObject(LevelThreeObject::AftermathTimeline);
    PauseButton.hide();
    MoveButtonsDisable();
    pauseBackground();
    play(Animation7);
    Character.setPosition({53.5f, -786.6721f, 0});
    // Nothing here gives the buttons back, unlike the fire scene: the level ends 39 s later.
    UMBRA_INVOKE(NextLevel, 39);
}

void DarvikCharacter2::ClickOnHomeDoor() {
    ObjectNumber = at(LevelThreeObject::HomeDoorMessage);
    UMBRA_INVOKE(ObjectsInTheScenEnable, 0.5);
    UMBRA_INVOKE(ObjectsInTheScenDisable, 5);
}

} // namespace umbra
