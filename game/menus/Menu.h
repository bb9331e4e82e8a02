#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"
#include "game/ExecutionOrder.h"

namespace umbra {

// Episode two's chapter menu (scene 2): continue, a new game with its restart question, the five
// chapters, the settings, the rate prompt of every third start and the outbound links. Every scene
// change goes through the loading screen and a delay of 2.4 s. It starts before the restoration script
// of its scene (execution order kFirst), which marks the settings and unlocks the chapters.
class Menu : public Script {
public:
    // Kept from the game's scene data; no behaviour reads or writes these three.
    int GiveAStar_Yes_Number = 0;
    int LevelSave = 0;
    int musicVolume = 0;
    ObjectRef GiveAStar;
    ObjectRef NewGameAlarm;
    ObjectRef Buttons;
    ObjectRef Countinue_Button;
    ComponentRef<Text> Countinue_Text;
    ComponentRef<Slider> VolumeSlider;
    ObjectRef Loading_Next;
    ObjectRef ShowSubtitle_On;
    ObjectRef ShowSubtitle_Off;
    // The build index that NextLevel loads; 0 = decide by "LevelSave".
    int TargetScene_Number = 0;
    // "NumberOfTimes" as it stood when the menu started.
    int NumberOfTimes = 0;

    void start() override;

    void changeVolume();
    void Buttons_Show();
    // Shows the loading screen and loads the chosen scene 2.4 s later (the continue button).
    void Loading_Delay();
    void NewGame();
    void Chapter_Select(int Chapter_Number_Select);
    void SaveGameRestart();
    void ShowSubtitle_Main_Setting();
    void Set_Fps(int FrameRate_Number);
    // Only writes "Graphic_Quality": the next scene's restoration applies it.
    void Set_Graphic(int Graphic_Number);
    // Loads a build index at once, with no delay and no key written.
    void Select_Level_For_Test(int Level_Number_Select);

    // Outbound links and the rate prompt.
    void Aparat_Url();
    void Youtube_Url();
    void Qorin_Part1_Url();
    void Pelto_Url();
    void OtherGames();
    void getRateToGame();
    void GiveAStar_Yes();

    // The delayed call of Loading_Delay; not bindable.
    void NextLevel();

    static void describe(ClassBuilder<Menu>& b) {
        b.UMBRA_FIELD(GiveAStar_Yes_Number)
            .UMBRA_FIELD(LevelSave)
            .UMBRA_FIELD(musicVolume)
            .UMBRA_FIELD(GiveAStar)
            .UMBRA_FIELD(NewGameAlarm)
            .UMBRA_FIELD(Buttons)
            .UMBRA_FIELD(Countinue_Button)
            .UMBRA_FIELD(Countinue_Text)
            .UMBRA_FIELD(VolumeSlider)
            .UMBRA_FIELD(Loading_Next)
            .UMBRA_FIELD(ShowSubtitle_On)
            .UMBRA_FIELD(ShowSubtitle_Off)
            .UMBRA_FIELD(TargetScene_Number)
            .UMBRA_FIELD(NumberOfTimes)
            .UMBRA_METHOD(changeVolume)
            .UMBRA_METHOD(Buttons_Show)
            .UMBRA_METHOD(Loading_Delay)
            .UMBRA_METHOD(NewGame)
            .UMBRA_METHOD(Chapter_Select)
            .UMBRA_METHOD(SaveGameRestart)
            .UMBRA_METHOD(ShowSubtitle_Main_Setting)
            .UMBRA_METHOD(Set_Fps)
            .UMBRA_METHOD(Set_Graphic)
            .UMBRA_METHOD(Select_Level_For_Test)
            .UMBRA_METHOD(Aparat_Url)
            .UMBRA_METHOD(Youtube_Url)
            .UMBRA_METHOD(Qorin_Part1_Url)
            .UMBRA_METHOD(Pelto_Url)
            .UMBRA_METHOD(OtherGames)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_METHOD(GiveAStar_Yes)
            .UMBRA_DELAYED(NextLevel)
            // Before the restoration of its scene, which marks what it has set up.
            .order(order::kFirst);
    }
};

} // namespace umbra
