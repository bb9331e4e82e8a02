#include "game/menus/Pause_Panel.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

namespace {

constexpr double kLoadingDelay = 2.4;

// Shows mark `chosen` of three and hides the other two; a value that names no mark changes nothing.
void markOne(const std::vector<ObjectRef>& marks, int chosen) {
    if (marks.size() < 3 || chosen < 0 || chosen > 2) return;
    for (int i = 0; i < 3; ++i)
        marks[std::size_t(i)].setActive(i == chosen);
}

int frameRateMark(int frameRate) {
    switch (frameRate) {
    case 30:
        return 0;
    case 60:
        return 1;
    case 120:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::string Pause_Panel::problem(const Pause_Panel& panel) {
    for (const auto& [name, marks] :
         {std::pair{"Fps_Buttons", &panel.Fps_Buttons}, std::pair{"Graphic_Buttons", &panel.Graphic_Buttons}})
        if (!marks->empty() && marks->size() != 3)
            return fmt::format("{} has {} marks: give three (one per setting) or none", name, marks->size());
    return {};
}

void Pause_Panel::start() {
    SavedState save(game().store());
    if (Slider* slider = VolumeSlider.get()) slider->setValue(save.get(keys::musicVolume));
    int frameRate = save.get(keys::FrameRate);
    markOne(Fps_Buttons, frameRateMark(frameRate));
    log().debug(fmt::format("{} : {}", keys::FrameRate.name, frameRate));
    markOne(Graphic_Buttons, save.get(keys::Graphic_Quality));
    log().debug(fmt::format("{} : {}", keys::FrameRate.name, frameRate));
}

void Pause_Panel::Pause() {
    game().setTimeScale(kPausedTimeScale);
}

void Pause_Panel::Resume() {
    game().setTimeScale(1);
}

void Pause_Panel::Loading_Delay(int Level_Number) {
    game().setTimeScale(1);
    Target_Level = Level_Number;
    invoke("NextLevel", kLoadingDelay);
}

void Pause_Panel::NextLevel() {
    int current = game().currentSceneIndex();
    if (Target_Level == kNextScene) {
        game().loadScene(current + 1);
    } else if (Target_Level == kThisScene) {
        game().loadScene(current);
    } else {
        game().loadScene(Target_Level);
    }
}

void Pause_Panel::changeVolume() {
    Slider* slider = VolumeSlider.get();
    if (!slider) {
        log().warn("Pause_Panel.changeVolume: no volume slider");
        return;
    }
    game().setListenerVolume(slider->value());
    SavedState(game().store()).set(keys::musicVolume, slider->value());
}

void Pause_Panel::Set_Graphic(int Graphic_Number) {
    SavedState(game().store()).set(keys::Graphic_Quality, Graphic_Number);
    log().debug(fmt::format("{} : {}", keys::Graphic_Quality.name, Graphic_Number));
    if (SavedState_Of_Levels* restoration = SavedState_Of_Levels_Code.get()) {
        restoration->Change_Graphics();
    } else {
        log().warn("Pause_Panel.Set_Graphic: no SavedState_Of_Levels_Code in the scene");
    }
}

void Pause_Panel::Set_Fps(int FrameRate_Number) {
    SavedState(game().store()).set(keys::FrameRate, FrameRate_Number);
    game().setTargetFrameRate(FrameRate_Number);
    log().debug(fmt::format("{} : {}", keys::FrameRate.name, FrameRate_Number));
}

} // namespace umbra
