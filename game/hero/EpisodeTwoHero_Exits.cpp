#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>
#include <optional>

namespace umbra {

namespace {

struct KeyWrite {
    keys::IntKey key;
    int value;
};

// The arrival flags a door writes, by target and current scene, so that the target scene places the
// hero at the door he came through. The flag of the route taken is 1, the other routes into the same
// target 0. Doors to a target from a scene not listed write nothing.
struct ArrivalRow {
    int target;
    std::optional<int> current; // none: from any scene
    std::vector<KeyWrite> writes;
};

const std::vector<ArrivalRow>& arrivalRows() {
    using namespace keys;
    static const std::vector<ArrivalRow> rows{
        {4, std::nullopt, {{AfterPark, 1}, {AfterWaterWell, 0}}},
        {5, std::nullopt, {{AfterPark, 0}, {AfterWaterWell, 1}}},
        {17, 24, {{ServerRoom_To_Room1, 1}, {InformationRoom_To_Room1, 0}}},
        {17, 18, {{ServerRoom_To_Room1, 0}, {InformationRoom_To_Room1, 1}}},
        {18, 17, {{Room_1_To_InformationRoom, 1}, {InformationStaircase_To_InformationRoom, 0}}},
        {18, 20, {{InformationStaircase_To_InformationRoom, 1}, {Room_1_To_InformationRoom, 0}}},
        {19, 22, {{ExitFromRestRoom, 1}, {ExitFromInformationStaircase, 0}}},
        {19, 20, {{ExitFromRestRoom, 0}, {ExitFromInformationStaircase, 1}}},
        {20,
         18,
         {{InformationRoom_To_InformationStaircase, 1},
          {ExitFromRestRoom, 0},
          {GuardingStaircase_To_InformationStaircase, 0}}},
        {20,
         21,
         {{InformationRoom_To_InformationStaircase, 0},
          {ExitFromRestRoom, 0},
          {GuardingStaircase_To_InformationStaircase, 1}}},
        {21,
         23,
         {{ExitFromGurdingRoom, 1}, {GuardingStaircase_To_GuardingRoom, 0}, {CameraRoom_To_GuardingRoom, 0}}},
        {21, 20, {{ExitFromGurdingRoom, 0}, {InformationStaircase_To_GuardingStaircase, 1}}},
        {23,
         21,
         {{GuardingStaircase_To_GuardingRoom, 1},
          {ExitFromGurdingRoom, 0},
          {InformationStaircase_To_GuardingStaircase, 0}}},
        {23,
         25,
         {{GuardingStaircase_To_GuardingRoom, 0},
          {CameraRoom_To_GuardingRoom, 1},
          {CameraRoom_After_ControllRoom_Position, 0}}},
        {26, 25, {{CameraRoom_After_ControllRoom_Position, 1}}},
    };
    return rows;
}

} // namespace

void DarvikCharacter_Part2::NextLevel() {
    game().loadScene(Target_Level);
}

// A door: the loading screen is the door's own business, not this method's.
void DarvikCharacter_Part2::Loading_Delay(int target) {
    const int current = game().currentSceneIndex();
    SavedState save(game().store());
    for (const ArrivalRow& row : arrivalRows())
        if (row.target == target && (!row.current || *row.current == current)) {
            for (const KeyWrite& write : row.writes)
                save.set(write.key, write.value);
            break;
        }
    Target_Level = target;
    UMBRA_INVOKE(NextLevel, 2.4);
}

void DarvikCharacter_Part2::PickingUpAnimation() {
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(Animation3, true);
}

// Slow motion: the check comes 0.4 s of scaled time later, 4 s of real time while it lasts.
void DarvikCharacter_Part2::escapeBegin() {
    game().setTimeScale(0.1);
    sound(0, &AudioSource::pause);
    sound(3, &AudioSource::pause);
    sound(1, &AudioSource::play);
    UMBRA_INVOKE(Failure_In_Escaping, 0.4);
}

// Half the slider's travel breaks the hero free; below that the player may keep pushing.
void DarvikCharacter_Part2::Escape_Slider(int Slider_Number) {
    Slider* slider = component(Scaping_Slideres, Slider_Number);
    if (!slider || slider->value() < 0.5f) return;
    game().setTimeScale(1);
    slider->gameObject().setActive(false);
    Failure = 0;
    sound(0, &AudioSource::unPause);
    sound(1, &AudioSource::stop);
    sound(2, &AudioSource::play);
    sound(3, &AudioSource::unPause);
    Slider_Passed = Slider_Number + 1;
}

// The escape's check. A hero who broke free is made ready for the next escape; one who did not is
// caught and put back at the marker of the escape he failed, O(Slider_Passed + 5).
void DarvikCharacter_Part2::Failure_In_Escaping() {
    if (Failure == 0) {
        Failure = 1;
        return;
    }
    if (Failure != 1) return;
    const int k = Slider_Passed;
    log().debug(fieldLine(*this, Slider_Passed));
    if (Slider* slider = component(Scaping_Slideres, k)) slider->gameObject().setActive(false);
    game().setTimeScale(1);
    setObject(2, false);
    setObject(0, true);
    sound(1, &AudioSource::stop);
    Character.setLocalScale({-1, 1, 1});
    if (auto* animator = component(Animators_Objects, 0)) animator->setEnabled(false);
    // The area only, not its object.
    if (auto* area = component(BoxColiders2D, 0)) area->setEnabled(false);
    if (const ObjectRef* marker = sceneElement(ObjectsInScene, k + 5, *this)) {
        if (GameObject* m = marker->get())
            setCharacterLocalPosition(m->transform().localPosition());
        else
            emptyElement(&ObjectsInScene, k + 5);
    }
}

void DarvikCharacter_Part2::Strike_1_Button_Pushed() {
    LeftButton.hide();
    RightButton.hide();
    Strike_Button.hide();
    stop();
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(Strike_1, false);
    UMBRA_INVOKE(After_Strike_1, 1.2);
}

// The strike clip ends with the hero facing the other way.
void DarvikCharacter_Part2::After_Strike_1() {
    LeftButton.show();
    RightButton.show();
    Strike_Button.show();
    GameObject* character = Character.get();
    if (!character) {
        log().warn(fmt::format("{} on {}: turn skipped: no {}", className(*this), gameObject().path(),
                               UMBRA_NAME_OF(Character)));
        return;
    }
    float x = character->transform().localScale().x;
    if (x > 0) {
        log().debug("x>0");
        Character.setLocalScale({-1, 1, 1});
    } else if (x < 0) {
        log().debug("x<0");
        Character.setLocalScale({1, 1, 1});
    }
}

} // namespace umbra
