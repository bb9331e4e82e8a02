/*
 * Drives the in-game pause panel: it slows and restores game time, saves and applies volume, frame
 * rate and graphics, and changes scene after a delay. start() marks the saved choices by their
 * position in the button lists, which is why problem() checks the list lengths. Leaving through
 * Loading_Delay also ends the pause.
 */
#include "game/menus/Pause_Panel.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/saved_state/SavedState.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

constexpr double kLoadingDelay = 2.4;

// The frame rates that have a mark, in the order of Fps_Buttons.
constexpr std::array kMarkedFrameRates{30, 60, 120};

// Shows mark `chosen` and hides the others; a value that names no mark changes nothing.
void markOne(const std::vector<ObjectRef>& marks, int chosen) {
    if (chosen < 0 || std::size_t(chosen) >= marks.size()) return;
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i].setActive(i == std::size_t(chosen));
}

// Turns a rate into its position in the mark list: 60 gives 1, while 45 gives -1, which markOne
// ignores.
int frameRateMark(int frameRate) {
    const auto* it = std::find(kMarkedFrameRates.begin(), kMarkedFrameRates.end(), frameRate);
    return it == kMarkedFrameRates.end() ? -1 : int(it - kMarkedFrameRates.begin());
}

} // namespace

// Returns an empty string when the scene is valid. An empty list passes, but two frame rate marks
// are reported because three rates exist.
std::string Pause_Panel::problem(const Pause_Panel& panel) {
    for (const auto& [marks, settings] :
         {std::pair{&panel.Fps_Buttons, kMarkedFrameRates.size()},
          std::pair{&panel.Graphic_Buttons, SavedState_Of_Levels::kGraphicsLevels}})
        if (!marks->empty())
            if (std::string wrong = wrongLength(panel, *marks, settings); !wrong.empty())
                return fmt::format("{}, one a setting (or none)", wrong);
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
    // Normal speed returns before the call is scheduled, so the paused scale is not in force
    // during the wait or the load.
    game().setTimeScale(1);
    // The delayed call takes no argument and reads this field when it runs, so a second request
    // within 2.4 s also redirects the first.
    Target_Level = Level_Number;
    UMBRA_INVOKE(NextLevel, kLoadingDelay);
}

void Pause_Panel::NextLevel() {
    int current = game().currentSceneIndex();
    // Two special values are relative to the current scene: from scene 7, kNextScene loads 8 and
    // kThisScene reloads 7. Any other value is used as a build index.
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
        log().warn(fmt::format("{}: no volume slider", UMBRA_LABEL(changeVolume)));
        return;
    }
    game().setListenerVolume(slider->value());
    SavedState(game().store()).set(keys::musicVolume, slider->value());
}

void Pause_Panel::Set_Graphic(int Graphic_Number) {
    // Stored before Change_Graphics, which is not passed the level. Without a restoration script
    // the choice is still saved, but nothing changes in this scene.
    SavedState(game().store()).set(keys::Graphic_Quality, Graphic_Number);
    log().debug(fmt::format("{} : {}", keys::Graphic_Quality.name, Graphic_Number));
    if (SavedState_Of_Levels* restoration = SavedState_Of_Levels_Code.get()) {
        restoration->Change_Graphics();
    } else {
        log().warn(fmt::format("{}: no {} in the scene", UMBRA_LABEL(Set_Graphic),
                               UMBRA_NAME_OF(SavedState_Of_Levels_Code)));
    }
}

void Pause_Panel::Set_Fps(int FrameRate_Number) {
    SavedState(game().store()).set(keys::FrameRate, FrameRate_Number);
    game().setTargetFrameRate(FrameRate_Number);
    log().debug(fmt::format("{} : {}", keys::FrameRate.name, FrameRate_Number));
}

} // namespace umbra
