#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string_view>

namespace umbra {

// Episode one's main menu, on the canvas that lies over the level-one scene: a 3 s splash, the saved
// frame rate, a rate prompt on the 5th, 10th, 15th and 25th start, Continue, New Game, and a settings
// panel that the scene holds twice (both copies always show the same choices).
class MainMenu : public Script {
public:
    // Read when the menu starts and kept; no behaviour reads them afterwards.
    int TargetFPS = 0;
    int NumberOfTimesPlayed = 0;
    int Get_Rate_Yes = 0;
    // Scene offset that play_level loads.
    int NumberOfLevel = 0;
    int QualityLevel = 0;
    ObjectRef Play;
    ObjectRef Loading;
    ComponentRef<Slider> VolumeSlider;
    ComponentRef<Slider> VolumeSlider_2;
    ObjectRef Get_Rate_To_Game;
    ObjectRef Setting_Notifications;
    ObjectRef Fps_30_BG;
    ObjectRef Fps_60_BG;
    ObjectRef Fps_120_BG;
    ObjectRef Fps_30_BG_2;
    ObjectRef Fps_60_BG_2;
    ObjectRef Fps_120_BG_2;
    ObjectRef LowQuality_BG_1;
    ObjectRef LowQuality_BG_2;
    ObjectRef HighQuality_BG_1;
    ObjectRef HighQuality_BG_2;
    ObjectRef FirstSplashScreen;
    ComponentRef<Text> Setting_Notifications_Text;
    ObjectRef Countinue;
    // The menu's own animator, taken when the scene starts.
    ComponentRef<FrameAnimator> NewGameAnimator;
    int LevelPassed = 0;

    void start() override;

    void loading_Countinue();
    // Fires the animator's "NewGame" trigger; what follows belongs to the scene.
    void NewGame();
    void Low();
    void High();
    void FPS_30();
    void FPS_60();
    void FPS_120();
    // The value changes of VolumeSlider_2 and VolumeSlider.
    void changeVolume();
    void changeVolume2();

    void Get_Rate_To_Game_Yes();
    void Get_Rate_To_Game_No();
    void getRateToGame();
    void Qorin_P1_Url();
    void Pelto_Url();

    // Delayed calls.
    void play_level();
    void SpalshScreenClose();

private:
    void showNotice(const char* english, std::string_view farsiLogical);
    void highlightQuality(int level);
    void highlightFrameRate(int fps);
    void applyVolume(const ComponentRef<Slider>& slider);

public:
    static void describe(ClassBuilder<MainMenu>& b) {
        b.UMBRA_FIELD(TargetFPS)
            .UMBRA_FIELD(NumberOfTimesPlayed)
            .UMBRA_FIELD(Get_Rate_Yes)
            .UMBRA_FIELD(NumberOfLevel)
            .UMBRA_FIELD(QualityLevel)
            .UMBRA_FIELD(Play)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(VolumeSlider)
            .UMBRA_FIELD(VolumeSlider_2)
            .UMBRA_FIELD(Get_Rate_To_Game)
            .UMBRA_FIELD(Setting_Notifications)
            .UMBRA_FIELD(Fps_30_BG)
            .UMBRA_FIELD(Fps_60_BG)
            .UMBRA_FIELD(Fps_120_BG)
            .UMBRA_FIELD(Fps_30_BG_2)
            .UMBRA_FIELD(Fps_60_BG_2)
            .UMBRA_FIELD(Fps_120_BG_2)
            .UMBRA_FIELD(LowQuality_BG_1)
            .UMBRA_FIELD(LowQuality_BG_2)
            .UMBRA_FIELD(HighQuality_BG_1)
            .UMBRA_FIELD(HighQuality_BG_2)
            .UMBRA_FIELD(FirstSplashScreen)
            .UMBRA_FIELD(Setting_Notifications_Text)
            .UMBRA_FIELD(Countinue)
            .UMBRA_FIELD(NewGameAnimator)
            .UMBRA_FIELD(LevelPassed)
            .UMBRA_METHOD(loading_Countinue)
            .UMBRA_METHOD(NewGame)
            .UMBRA_METHOD(Low)
            .UMBRA_METHOD(High)
            .UMBRA_METHOD(FPS_30)
            .UMBRA_METHOD(FPS_60)
            .UMBRA_METHOD(FPS_120)
            .UMBRA_METHOD(changeVolume)
            .UMBRA_METHOD(changeVolume2)
            .UMBRA_METHOD(Get_Rate_To_Game_Yes)
            .UMBRA_METHOD(Get_Rate_To_Game_No)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_METHOD(Qorin_P1_Url)
            .UMBRA_METHOD(Pelto_Url)
            .UMBRA_DELAYED(play_level)
            .UMBRA_DELAYED(SpalshScreenClose);
    }
};

} // namespace umbra
