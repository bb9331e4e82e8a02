#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

namespace umbra {

// Episode one's logo scene. The first launch is a wizard (language, attention notice, graphics,
// frame rate) that ends on the main canvas; later launches go straight to the main canvas, and every
// third of them first asks for a rating until the player once agreed. Continue and New Game lead
// through a loading animation to the level that "LevelSave" names.
class GameLogoMenu : public Script {
public:
    ObjectRef Countinue_Text;
    ObjectRef Loading_Text;
    int LevelSave = 0;
    int EnglishLanguage = 0;
    int GiveAStar_Yes_Number = 0;
    std::vector<ComponentRef<Text>> TextsInScene;
    ObjectRef Loading;
    ObjectRef Language;
    ObjectRef Loading_1;
    ComponentRef<AudioSource> ClickSound;
    ObjectRef CreepySound;
    ObjectRef Countinue_Buttoun;
    ObjectRef BG_Ost;
    ObjectRef MainCanvas;
    ObjectRef GraphicSet;
    ObjectRef FrameRateSet;
    ObjectRef LowQuality_BG;
    ObjectRef HighQuality_BG;
    ObjectRef Setting_Notifications;
    ObjectRef Attention;
    ComponentRef<Text> Setting_Notifications_Text;
    ObjectRef Loading_Next;
    ObjectRef GiveAStar;
    // The two logos and the pictures each shows in English and in Farsi.
    ComponentRef<Image> Umbravale_Logo;
    std::string Umbravale_EnglishLogo;
    ComponentRef<Image> EpisodeOne_Logo;
    std::string Umbravale_FarsiLogo;
    std::string EpisodeOne_FarsiLogo;
    std::string EpisodeOne_EnglishLogo;
    ObjectRef NewGameAlarm;
    ObjectRef Fps_30_BG;
    ObjectRef Fps_60_BG;
    ObjectRef Fps_120_BG;
    int NumberOfTimes = 0;

    void start() override;
    // The scene check: `TextsInScene` must reach every row of the text table.
    static std::string problem(const GameLogoMenu& menu);

    // Wizard buttons: each shows the short overlay and brings up the next panel 2 s later.
    void LoadingAttention();
    void LoadingGraphicSet();
    void LoadingNext();
    void LoadingNext_2();
    void FpsSet();

    void Low();
    void High();
    void FPS_30();
    void FPS_60();
    void FPS_120();

    // Continue: 9 s of the creepy loading animation, then the level.
    void LoadingAnimation();
    // Asks first when a level past the first has been reached.
    void NewGame();
    void SaveGameRestart();
    void MainMenu_Next();
    void Countinue_Text_Desable();
    void Quit();

    void EnglishLanguageSet();
    void FarsiLanguageSet();
    void ConvertTextLanguage();

    void GiveAStar_Yes();
    void getRateToGame();
    void Aparat_Url();
    void Youtube_Url();

    // Delayed calls.
    void AttentionPanel();
    void GraphicSetPanel();
    void LoadingClose();
    void Countinue_Delay();
    void LoadingAnimation_2();
    void NextLevel();

private:
    void click();
    void highlightQuality(int level);
    void highlightFrameRate(int fps);

public:
    static void describe(ClassBuilder<GameLogoMenu>& b) {
        b.UMBRA_FIELD(Countinue_Text)
            .UMBRA_FIELD(Loading_Text)
            .UMBRA_FIELD(LevelSave)
            .UMBRA_FIELD(EnglishLanguage)
            .UMBRA_FIELD(GiveAStar_Yes_Number)
            .UMBRA_FIELD(TextsInScene)
            .UMBRA_FIELD(Loading)
            .UMBRA_FIELD(Language)
            .UMBRA_FIELD(Loading_1)
            .UMBRA_FIELD(ClickSound)
            .UMBRA_FIELD(CreepySound)
            .UMBRA_FIELD(Countinue_Buttoun)
            .UMBRA_FIELD(BG_Ost)
            .UMBRA_FIELD(MainCanvas)
            .UMBRA_FIELD(GraphicSet)
            .UMBRA_FIELD(FrameRateSet)
            .UMBRA_FIELD(LowQuality_BG)
            .UMBRA_FIELD(HighQuality_BG)
            .UMBRA_FIELD(Setting_Notifications)
            .UMBRA_FIELD(Attention)
            .UMBRA_FIELD(Setting_Notifications_Text)
            .UMBRA_FIELD(Loading_Next)
            .UMBRA_FIELD(GiveAStar)
            .UMBRA_FIELD(Umbravale_Logo)
            .UMBRA_FIELD(Umbravale_EnglishLogo)
            .UMBRA_FIELD(EpisodeOne_Logo)
            .UMBRA_FIELD(Umbravale_FarsiLogo)
            .UMBRA_FIELD(EpisodeOne_FarsiLogo)
            .UMBRA_FIELD(EpisodeOne_EnglishLogo)
            .UMBRA_FIELD(NewGameAlarm)
            .UMBRA_FIELD(Fps_30_BG)
            .UMBRA_FIELD(Fps_60_BG)
            .UMBRA_FIELD(Fps_120_BG)
            .UMBRA_FIELD(NumberOfTimes)
            .UMBRA_METHOD(LoadingAttention)
            .UMBRA_METHOD(LoadingGraphicSet)
            .UMBRA_METHOD(LoadingNext)
            .UMBRA_METHOD(LoadingNext_2)
            .UMBRA_METHOD(FpsSet)
            .UMBRA_METHOD(Low)
            .UMBRA_METHOD(High)
            .UMBRA_METHOD(FPS_30)
            .UMBRA_METHOD(FPS_60)
            .UMBRA_METHOD(FPS_120)
            .UMBRA_METHOD(LoadingAnimation)
            .UMBRA_METHOD(NewGame)
            .UMBRA_METHOD(SaveGameRestart)
            .UMBRA_METHOD(MainMenu_Next)
            .UMBRA_METHOD(Countinue_Text_Desable)
            .UMBRA_METHOD(Quit)
            .UMBRA_METHOD(EnglishLanguageSet)
            .UMBRA_METHOD(FarsiLanguageSet)
            .UMBRA_METHOD(ConvertTextLanguage)
            .UMBRA_METHOD(GiveAStar_Yes)
            .UMBRA_METHOD(getRateToGame)
            .UMBRA_METHOD(Aparat_Url)
            .UMBRA_METHOD(Youtube_Url)
            .UMBRA_DELAYED(AttentionPanel)
            .UMBRA_DELAYED(GraphicSetPanel)
            .UMBRA_DELAYED(LoadingClose)
            .UMBRA_DELAYED(Countinue_Delay)
            .UMBRA_DELAYED(LoadingAnimation_2)
            .UMBRA_DELAYED(NextLevel)
            .validate(&GameLogoMenu::problem);
    }
};

} // namespace umbra
