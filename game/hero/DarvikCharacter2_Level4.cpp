#include "game/chapter_state/SceneArray.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/HeroTexts.h"
#include "game/hero/ScenePictures.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// Lamp 0 is stored as 10 in an outlet, since 0 means empty.
constexpr int kLampZeroCode = 10;
// Lamp k's picture in `LampButtonSprites`: its colour. Lamps 0 and 7 share one, and so do 2 and 5.
constexpr std::array<int, DarvikCharacter2::kLamps> kLampPicture{2, 5, 3, 0, 1, 3, 4, 2};

using LevelFourArea = DarvikCharacter2::LevelFourArea;
using LevelFourAudio = DarvikCharacter2::LevelFourAudio;

// The bridge's seven spans, which give way together.
constexpr std::array kBridge{LevelFourArea::Bridge1, LevelFourArea::Bridge2, LevelFourArea::Bridge3,
                             LevelFourArea::Bridge4, LevelFourArea::Bridge5, LevelFourArea::Bridge6,
                             LevelFourArea::Bridge7};

// What a fall from the bridge silences until the retry.
constexpr std::array kLoopsHeldByAFall{LevelFourAudio::MachineLoop, LevelFourAudio::CaveLoop,
                                       LevelFourAudio::AfterHandLoop};

int codeOfLamp(int lamp) {
    return lamp == 0 ? kLampZeroCode : lamp;
}

} // namespace

void DarvikCharacter2::LampButtonSelect(int i) {
    if (i < 0 || i >= kLamps || int(LampButtonInt.size()) < kLamps) return;
    for (int k = 0; k < kLamps; ++k)
        LampButtonInt[std::size_t(k)] = k == i ? 1 : 0;
}

// The colours asked for, by outlet; outlets 0, 2 and 3 stay empty once all eight lamps are placed.
bool DarvikCharacter2::outletsSolved() const {
    if (int(PowerOutlotInt.size()) < kOutlets) return false;
    auto holds = [&](int outlet, int a, int b) {
        int code = PowerOutlotInt[std::size_t(outlet)];
        return code == codeOfLamp(a) || code == codeOfLamp(b);
    };
    return holds(1, 0, 7) && holds(4, 2, 5) && holds(5, 4, 4) && holds(6, 1, 1) && holds(7, 6, 6) &&
           holds(8, 3, 3) && holds(9, 2, 5) && holds(10, 0, 7);
}

// The arrangement left by the touches so far is checked first, so the last lamp placed takes effect
// at the next touch of any outlet.
void DarvikCharacter2::PoweroutlotSelect(int i) {
    if (int(PowerOutlotInt.size()) < kOutlets || int(LampButtonInt.size()) < kLamps) return;
    if (outletsSolved()) {
        for (int k = 0; k < kOutlets; ++k)
            if (const auto* outlet = sceneElement(PowerOutlot, k, *this)) setObjectActive(*outlet, false);
        hideObject(LevelFourObject::LampBoard);
        hideObject(LevelFourObject::DarkRoom);
        showObject(LevelFourObject::RoomLight);
        showObject(LevelFourObject::FuseBox);
        FuseBoxSolved = 1;
        if (AudioSource* solved = audio(LevelFourAudio::PowerOn)) solved->play();
        return;
    }
    if (i < 0 || i >= kOutlets) return;
    int& code = PowerOutlotInt[std::size_t(i)];
    if (code >= 1 && code <= 7) {
        const int lamp = code;
        if (const auto* button = sceneElement(LampButton, lamp, *this)) setObjectActive(*button, true);
        LampButtonInt[std::size_t(lamp)] = 0;
        code = 0;
        setButtonPicture(PowerOutlot, i, LampButtonSprites, kEmptyOutletPicture);
    } else if (code == kLampZeroCode) {
        // Lamp 0 taken out is at once the selected lamp again.
        if (const auto* button = sceneElement(LampButton, 0, *this)) setObjectActive(*button, true);
        code = 0;
        setButtonPicture(PowerOutlot, i, LampButtonSprites, kEmptyOutletPicture);
        LampButtonInt[0] = 1;
    } else if (code == 0) {
        for (int lamp = 0; lamp < kLamps; ++lamp) {
            if (LampButtonInt[std::size_t(lamp)] != 1) continue;
            setButtonPicture(PowerOutlot, i, LampButtonSprites, kLampPicture[std::size_t(lamp)]);
            if (const auto* button = sceneElement(LampButton, lamp, *this)) setObjectActive(*button, false);
            code = codeOfLamp(lamp);
            LampButtonInt[std::size_t(lamp)] = 0;
            break;
        }
    }
}

// 0 the box itself, 1 the button that wakes the dark hand, 2 the red fuse, 3 the blue one. The yellow
// fuse counts only while it is held.
void DarvikCharacter2::FuseBox2(int i) {
    if (i == 0 && RedFuse == 1 && BlueFuse == 1 && YellowFuse == 1) {
        showObject(LevelFourObject::FuseBoxLever);
        hideSlot(LevelFourSlot::RedFuse);
        hideSlot(LevelFourSlot::BlueFuse);
    } else if (i == 1) {
        ObjectNumber = at(LevelFourObject::FuseBoxControls);
        UMBRA_INVOKE(ObjectsInTheScenDisable, 3);
        UMBRA_INVOKE(DarkHand1, 3);
    } else if (i == 2) {
        RedFuse = 1;
    } else if (i == 3) {
        BlueFuse = 1;
    }
}

// The hand holds the hero for 30 s.
void DarvikCharacter2::DarkHand1() {
    faceRight();
    Character.setPosition({604, 15.12131f, 0});
    showObject(LevelFourObject::DarkHand);
    hideObject(LevelFourObject::YellowFuseMark);
    if (AudioSource* loop = audio(LevelFourAudio::CaveLoop)) loop->pause();
    play(Animation7);
    UMBRA_INVOKE(DarkHand1_End, 30);
}

void DarvikCharacter2::DarkHand1_End() {
    MoveButtonsEnable();
    if (AudioSource* loop = audio(LevelFourAudio::CaveLoop)) loop->unPause();
    if (AudioSource* after = audio(LevelFourAudio::AfterHandLoop)) after->play();
}

void DarvikCharacter2::giveWay(const char* fall) {
    for (LevelFourAudio a : {LevelFourAudio::BridgeCrack, LevelFourAudio::BridgeFall})
        if (AudioSource* crack = audio(a)) crack->play();
    play(Animation5);
    MoveButtonsDisable();
    if (auto* bridge = Bridge_Animation.get()) bridge->setTrigger(fall);
    for (LevelFourArea span : kBridge)
        setArea(span, false);
    setCauseOfDeath(hero_texts::kFellOffTheBridge.english, hero_texts::kFellOffTheBridge.farsi);
    UMBRA_INVOKE(GameOver_Bridge, 2);
}

// A fall from the bridge puts the hero back before it instead of reloading the level.
void DarvikCharacter2::GameOver_Bridge() {
    MoveLeft = false;
    MoveRight = false;
    MoveButtonsDisable();
    Loading.show();
    if (auto* music = GameOverMusic.get()) music->play();
    UMBRA_INVOKE(Retry_Bridge, 9);
    setObjectActive(GameOverText, true);
    for (LevelFourAudio loop : kLoopsHeldByAFall)
        if (AudioSource* a = audio(loop)) a->pause();
}

void DarvikCharacter2::Retry_Bridge() {
    MoveButtonsEnable();
    for (LevelFourAudio loop : kLoopsHeldByAFall)
        if (AudioSource* a = audio(loop)) a->unPause();
    Character.setPosition({729.5442f, 28.59377f, 0});
    faceRight();
    Loading.hide();
    if (auto* music = GameOverMusic.get()) music->stop();
    setObjectActive(GameOverText, false);
    for (LevelFourArea span : kBridge)
        setArea(span, true);
    if (auto* bridge = Bridge_Animation.get()) bridge->setTrigger("Default");
}

// The first creature holds the hero 23 s, the second 26 s.
void DarvikCharacter2::DarkCreature_1() {
    MoveButtonsDisable();
    showObject(LevelFourObject::DarkCreature1);
    pauseBackground();
    play(Animation4);
    UMBRA_INVOKE(DarkCreature_1_1, 18);
}

void DarvikCharacter2::DarkCreature_1_1() {
    UMBRA_INVOKE(DarkCreature_1_2, 5);
}

void DarvikCharacter2::DarkCreature_1_2() {
    MoveButtonsEnable();
    resumeBackground();
}

void DarvikCharacter2::DarkCreature_2() {
    MoveButtonsDisable();
    showObject(LevelFourObject::DarkCreature2);
    pauseBackground();
    play(Animation4);
    UMBRA_INVOKE(DarkCreature_2_1, 18);
}

void DarvikCharacter2::DarkCreature_2_1() {
    play(Animation3);
    UMBRA_INVOKE(DarkCreature_2_2, 8);
}

void DarvikCharacter2::DarkCreature_2_2() {
    MoveButtonsEnable();
    resumeBackground();
}

// Each touch turns a stone one state on; the wall opens at the touch after the stones read 2 1 0 4 3.
void DarvikCharacter2::StoneButtonSelect(int i) {
    std::array<int*, kStones> stones{&Stone0, &Stone1, &Stone2, &Stone3, &Stone4};
    if (Stone0 == 2 && Stone1 == 1 && Stone2 == 0 && Stone3 == 4 && Stone4 == 3) {
        showObject(LevelFourObject::WayOut);
        return;
    }
    if (i < 0 || i >= kStones) return;
    int& state = *stones[std::size_t(i)];
    state = state == kStoneStates - 1 ? 0 : state + 1;
    setButtonPicture(StoneButton, i, StonePuzzleButtonSprites, state);
    if (auto* wall = StonePuzzle.get()) wall->setTrigger(fmt::format("Stone{}", i));
}

void DarvikCharacter2::EndOfLevel4() {
    UMBRA_INVOKE(NextLevel, 41);
    for (AudioSource* a : background())
        if (a) a->stop();
    MoveButtonsDisable();
    PauseButton.hide();
    play(Animation2);
    Character.setPosition({1876.092f, 14.05649f, 0});
    faceRight();
}

void DarvikCharacter2::setButtonPicture(const std::vector<ComponentRef<Button>>& buttons, int i,
                                        const std::vector<std::string>& pictures, int picture) {
    const auto* button = sceneElement(buttons, i, *this);
    const std::string* sprite = sceneElement(pictures, picture, *this);
    if (button && sprite)
        if (Button* b = button->get()) setPicture(b->gameObject(), *sprite);
}

} // namespace umbra
