#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/SavedState_Of_Levels.h"

#include <string>
#include <vector>

namespace umbra {

// The pause panel of a chapter scene: slows time almost to a stop, offers the volume, frame-rate and
// graphics settings, and reloads the scene, goes on or jumps to another after 2.4 s. Opening and
// closing the panel itself is scene data; the code only scales time.
class Pause_Panel : public Script {
public:
    // What NextLevel loads: kNextScene, kThisScene, or any other build index.
    int Target_Level = 0;
    ComponentRef<Slider> VolumeSlider;
    // Marks of the frame-rate buttons 30, 60, 120; all three, or none for a panel built without marks.
    std::vector<ObjectRef> Fps_Buttons;
    // Marks of the graphics levels, one a level, or none.
    std::vector<ObjectRef> Graphic_Buttons;
    ComponentRef<SavedState_Of_Levels> SavedState_Of_Levels_Code;

    static constexpr int kNextScene = 100;
    static constexpr int kThisScene = 0;
    // Not 0: scaled time, physics, clips and every pending delayed call run a thousand times slower.
    static constexpr double kPausedTimeScale = 0.001;

    void start() override;

    void Pause();
    void Resume();
    void Loading_Delay(int Level_Number);
    void NextLevel();
    void changeVolume();
    void Set_Graphic(int Graphic_Number);
    void Set_Fps(int FrameRate_Number);

    // The scene loader's check: each list of marks holds one object a setting, or none.
    static std::string problem(const Pause_Panel& panel);

    static void describe(ClassBuilder<Pause_Panel>& b) {
        b.UMBRA_FIELD(Target_Level)
            .UMBRA_FIELD(VolumeSlider)
            .UMBRA_FIELD(Fps_Buttons)
            .UMBRA_FIELD(Graphic_Buttons)
            .UMBRA_FIELD(SavedState_Of_Levels_Code)
            .UMBRA_METHOD(Pause)
            .UMBRA_METHOD(Resume)
            .UMBRA_METHOD(Loading_Delay)
            .UMBRA_METHOD(NextLevel)
            .UMBRA_METHOD(changeVolume)
            .UMBRA_METHOD(Set_Graphic)
            .UMBRA_METHOD(Set_Fps)
            .validate(&Pause_Panel::problem);
    }
};

} // namespace umbra
