#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

namespace umbra {

// The heartbeat event of the garden room: the marks come along a track and the player taps each one
// before it reaches the losing line. A mark that gets there, or a second tap on a mark, ends the event:
// the marks left turn red, glass breaks, and the game-over timeline takes over half a second later.
class DarkPark_Garden_Room : public Script {
public:
    ObjectRef OrginalTimeline;
    ObjectRef GameOverTimeline;
    ComponentRef<AudioSource> HeartBeat;
    ComponentRef<AudioSource> GlassBreaking;
    // The marks in the order they come; each has an image and a box trigger area.
    std::vector<ComponentRef<Button>> HeartBeat_Buttons;
    // Set in the scene; nothing reads it.
    std::vector<ComponentRef<Button>> Lose_HeartBeat_Buttons;
    ObjectRef Number36;
    ObjectRef Darvik;
    // Drives the marks along the track; receives the level triggers.
    ComponentRef<FrameAnimator> HeartBeat_QTE;
    // 1 once mark i has been tapped in this attempt; created when the scene starts.
    std::vector<int> HeartBeat_Touch_Number;
    int HeartBeat_Button_Number = 0;
    int HeartBeat_Passed_Number = 0;
    // Nothing reads it.
    int HeartBeat_Level = 1;
    // The scene's number; 41 turns the timed restart off.
    int Level_Number = 1;

    void start() override;
    // Bound to mark button i with i.
    void HeartBeat_Touch(int HeartBeat_Number);
    void GameOver_Touch();
    void Invoke_HeartBeatQTE_Restart();
    void HeartBeatQTE_Restart();
    void HeartBeatQTE_Set_Level(int Level);
    void GameOver_Timeline();

    // Every mark needs an image and a trigger area, or an empty string.
    std::string problem() const;

    static void describe(ClassBuilder<DarkPark_Garden_Room>& b) {
        b.UMBRA_FIELD(OrginalTimeline)
            .UMBRA_FIELD(GameOverTimeline)
            .UMBRA_FIELD(HeartBeat)
            .UMBRA_FIELD(GlassBreaking)
            .UMBRA_FIELD(HeartBeat_Buttons)
            .UMBRA_FIELD(Lose_HeartBeat_Buttons)
            .UMBRA_FIELD(Number36)
            .UMBRA_FIELD(Darvik)
            .UMBRA_FIELD(HeartBeat_QTE)
            .UMBRA_FIELD(HeartBeat_Button_Number)
            .UMBRA_FIELD(HeartBeat_Passed_Number)
            .UMBRA_FIELD(HeartBeat_Level)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_METHOD(HeartBeat_Touch)
            .UMBRA_METHOD(GameOver_Touch)
            .UMBRA_METHOD(Invoke_HeartBeatQTE_Restart)
            .UMBRA_METHOD(HeartBeatQTE_Restart)
            .UMBRA_METHOD(HeartBeatQTE_Set_Level)
            .UMBRA_DELAYED(GameOver_Timeline)
            .validate(&DarkPark_Garden_Room::problem);
    }
};

} // namespace umbra
