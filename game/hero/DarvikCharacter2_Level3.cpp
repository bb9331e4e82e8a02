#include "game/chapter_state/SceneArray.h"
#include "game/hero/DarvikCharacter2.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// What the book asks to gather, in the order of the counters and of `GameTexts`.
constexpr std::array<int, 6> kTargets{3, 4, 6, 4, 1, 3};

} // namespace

// Compass: each direction takes the hero to his part of the forest 2 s after the touch.
Routine DarvikCharacter2::moveTo(Vec3 place) {
    co_await WaitSeconds{2};
    Character.setPosition(place);
    ObjectNumber = 0;
    invoke("ObjectsInTheScenDisable", 3);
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
    const std::array<int, 6> counts{RedBallyBranch, PurpleFlower, BlueBlue, DryLeaf, RedTree, Carrot};
    for (int i = 0; i < 6; ++i)
        if (const auto* text = sceneElement(GameTexts, i, *this))
            if (Text* t = text->get())
                t->text = fmt::format("{}/{}", counts[std::size_t(i)], kTargets[std::size_t(i)]);
}

// Counters have no upper bound: gathering too much spoils the set as much as too little.
void DarvikCharacter2::ToolsSelcting_Level3(int i) {
    std::array<int*, 6> counters{&RedBallyBranch, &PurpleFlower, &BlueBlue, &DryLeaf, &RedTree, &Carrot};
    if (i >= 0 && i < 6) ++*counters[std::size_t(i)];
    writeCounters();
}

// Not yet: the refusal mark from 0.5 s to 5 s, with its sound.
void DarvikCharacter2::refuse() {
    ObjectNumber = 24;
    invoke("ObjectsInTheScenEnable", 0.5);
    invoke("ObjectsInTheScenDisable", 5);
    if (AudioSource* notYet = audio(2)) {
        notYet->stop();
        notYet->play();
    }
}

void DarvikCharacter2::EvrythingObtained() {
    const std::array<int, 6> counts{RedBallyBranch, PurpleFlower, BlueBlue, DryLeaf, RedTree, Carrot};
    if (counts != kTargets) {
        refuse();
        return;
    }
    hideObject(7);
    showObject(8);
    playTouch();
    play(Animation3);
}

// The axe breaks the quartz only while it is held.
void DarvikCharacter2::QuartzObtaining() {
    if (Axe != 1) return;
    hideObject(1);
    hideObject(3);
    hideObject(5);
    showObject(2);
    showObject(4);
    play(Animation3);
    playTouch();
}

void DarvikCharacter2::EvrythingFire() {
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
    for (int i : {2, 6, 13, 14})
        hideObject(i);
    showObject(12);
    play(Animation5);
    invoke("EvrythingFire2", 16);
    showObject(15);
}

void DarvikCharacter2::EvrythingFire2() {
    showObject(13);
    MoveButtonsEnable();
    PauseButton.show();
    resumeBackground();
}

void DarvikCharacter2::Explosion() {
    play(Animation6);
    invoke("Explosion2", 5);
}

void DarvikCharacter2::Explosion2() {
    faceLeft();
}

void DarvikCharacter2::Explosion3() {
    MoveButtonsEnable();
    PauseButton.show();
    showObject(22);
}

void DarvikCharacter2::AfterMath() {
    faceLeft();
    showObject(21);
    PauseButton.hide();
    MoveButtonsDisable();
    pauseBackground();
    play(Animation7);
    Character.setPosition({53.5f, -786.6721f, 0});
    invoke("NextLevel", 39);
}

void DarvikCharacter2::ClickOnHomeDoor() {
    ObjectNumber = 23;
    invoke("ObjectsInTheScenEnable", 0.5);
    invoke("ObjectsInTheScenDisable", 5);
}

} // namespace umbra
