/*
 * Runs the logo menu: a setup wizard while no level is saved, otherwise the main menu, with a
 * rating prompt on some starts. Wizard buttons show a loading cover and schedule the next panel,
 * which in turn schedules LoadingClose(). Every way into the game ends in NextLevel(), which reads
 * the saved level afresh. Settings go to the save as they are applied, and ConvertTextLanguage()
 * relies on the language having been stored first.
 */
#include "game/menus/GameLogoMenu.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/chapter_state/SceneArray.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiText.h"
#include "game/language/FarsiTexts.h"
#include "game/language/LanguageSwitch.h"
#include "game/language/TextTables.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/saved_state/LevelScenes.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

namespace {

constexpr double kNextPanelDelay = 2;
constexpr double kLoadingCloseDelay = 3;
// From a start that skips the wizard the continue text shows in the next frame.
constexpr double kContinueTextSoon = 0.001;
constexpr double kContinueTextDelay = 4;
constexpr double kLoadingAnimationDelay = 9;
constexpr double kNextLevelDelay = 1;
// The prompt is due when the start counter divides by this: a stored 2 becomes 3 and 3 % 3 is 0,
// so starts 3, 6 and 9 qualify.
constexpr int kRatePromptEvery = 3;

void showPicture(const ComponentRef<Image>& logo, const std::string& picture) {
    if (Image* image = logo.get()) {
        image->picture = picture;
    } else {
        // A missing logo costs only its own picture; the rest of the language change goes on.
        log().warn(fmt::format("GameLogoMenu: no logo image for the picture \"{}\"", picture));
    }
}

} // namespace

void GameLogoMenu::start() {
    GiveAStar.hide();
    Language.hide();
    SavedState save(game().store());
    EnglishLanguage = save.get(keys::EnglishLanguage);
    LevelSave = save.get(keys::LevelSave);
    // Holds the count before this start; the saved value is raised below, and the prompt test uses
    // the raised one.
    NumberOfTimes = save.get(keys::NumberOfTimes);
    GiveAStar_Yes_Number = save.get(keys::GiveAStar_Yes_Number);
    save.set(keys::NumberOfTimes, saturatingAdd(save.get(keys::NumberOfTimes), 1));

    if (LevelSave > 0) {
        // With any other value the scene's own texts stay untouched at start.
        if (EnglishLanguage == 1) ConvertTextLanguage();
        if (save.get(keys::NumberOfTimes) % kRatePromptEvery != 0) {
            Countinue_Text.hide();
            Loading.hide();
            CreepySound.hide();
            MainCanvas.show();
            UMBRA_INVOKE(Countinue_Delay, kContinueTextSoon);
        } else if (save.get(keys::GiveAStar_Yes_Number) == 1) {
            // The player has already agreed to rate, so the prompt is skipped and the menu opens
            // through the wizard's last step, with its click and longer wait for the continue
            // text.
            MainMenu_Next();
        } else {
            GiveAStar.show();
            Loading_1.show();
        }
        return;
    }

    // No level started yet: the wizard. The texts keep the scene's own language until a language
    // button is pressed.
    save.set(keys::TargetFPS, 60);
    // Applied without being saved, so QualityLevel changes only when the player presses Low or
    // High.
    game().setQualityLevel(1);
    Loading_1.show();
    Language.show();
    MainCanvas.hide();
    BG_Ost.hide();
    CreepySound.hide();
    UMBRA_INVOKE(LoadingClose, kLoadingCloseDelay);
    // The highlight follows the saved choice, not the level just set.
    highlightQuality(save.get(keys::QualityLevel));
    highlightFrameRate(save.get(keys::TargetFPS));
}

// Checks the same table and TextsInScene that ConvertTextLanguage() applies, so a change to either
// has to satisfy both.
std::string GameLogoMenu::problem(const GameLogoMenu& menu) {
    return textTableProblem(menu, gameLogoMenuTable(), menu.TextsInScene);
}

// The cover goes up at once and the panel is exchanged 2 seconds later beneath it; the panel step
// then schedules LoadingClose() for 3 seconds after that. LoadingGraphicSet() and LoadingNext()
// work the same way.
void GameLogoMenu::LoadingAttention() {
    Loading_Next.show();
    UMBRA_INVOKE(AttentionPanel, kNextPanelDelay);
    click();
}

void GameLogoMenu::LoadingGraphicSet() {
    Loading_Next.show();
    UMBRA_INVOKE(GraphicSetPanel, kNextPanelDelay);
    click();
}

void GameLogoMenu::LoadingNext() {
    Loading_Next.show();
    UMBRA_INVOKE(FpsSet, kNextPanelDelay);
    click();
}

void GameLogoMenu::LoadingNext_2() {
    Loading_Next.show();
    UMBRA_INVOKE(MainMenu_Next, kNextPanelDelay);
    click();
}

void GameLogoMenu::AttentionPanel() {
    Language.hide();
    Attention.show();
    // Loading is shown before Loading_Next is hidden, so one cover takes over from the other.
    Loading.show();
    Loading_Next.hide();
    UMBRA_INVOKE(LoadingClose, kLoadingCloseDelay);
}

void GameLogoMenu::GraphicSetPanel() {
    Language.hide();
    GraphicSet.show();
    Loading.show();
    Loading_Next.hide();
    UMBRA_INVOKE(LoadingClose, kLoadingCloseDelay);
}

void GameLogoMenu::FpsSet() {
    GraphicSet.hide();
    Loading.show();
    Loading_Next.hide();
    FrameRateSet.show();
    UMBRA_INVOKE(LoadingClose, kLoadingCloseDelay);
}

void GameLogoMenu::LoadingClose() {
    Loading.hide();
    Loading_Next.hide();
}

// Reached from the wizard through LoadingNext_2() and directly from start(). The continue text is
// hidden here and comes back after 4 seconds.
void GameLogoMenu::MainMenu_Next() {
    Loading.show();
    Loading.hide();
    Loading_Next.hide();
    Countinue_Text.hide();
    click();
    CreepySound.hide();
    BG_Ost.show();
    MainCanvas.show();
    UMBRA_INVOKE(Countinue_Delay, kContinueTextDelay);
}

void GameLogoMenu::Countinue_Delay() {
    Countinue_Text.show();
}

void GameLogoMenu::Countinue_Text_Desable() {
    Countinue_Text.hide();
}

void GameLogoMenu::Low() {
    game().setQualityLevel(0);
    SavedState(game().store()).set(keys::QualityLevel, 0);
    // The notice text is optional: without it the level is still applied, saved and highlighted.
    if (Text* notice = Setting_Notifications_Text.get()) notice->text = toDisplayForm(kGraphicsChangedFa);
    highlightQuality(0);
    click();
}

void GameLogoMenu::High() {
    game().setQualityLevel(1);
    SavedState(game().store()).set(keys::QualityLevel, 1);
    if (Text* notice = Setting_Notifications_Text.get()) notice->text = toDisplayForm(kGraphicsChangedFa);
    highlightQuality(1);
    click();
}

void GameLogoMenu::FPS_30() {
    SavedState(game().store()).set(keys::TargetFPS, 30);
    game().setTargetFrameRate(30);
    if (Text* notice = Setting_Notifications_Text.get()) notice->text = toDisplayForm(kFrameRateChangedFa);
    highlightFrameRate(30);
    click();
}

void GameLogoMenu::FPS_60() {
    SavedState(game().store()).set(keys::TargetFPS, 60);
    game().setTargetFrameRate(60);
    if (Text* notice = Setting_Notifications_Text.get()) notice->text = toDisplayForm(kFrameRateChangedFa);
    highlightFrameRate(60);
    click();
}

void GameLogoMenu::FPS_120() {
    SavedState(game().store()).set(keys::TargetFPS, 120);
    game().setTargetFrameRate(120);
    if (Text* notice = Setting_Notifications_Text.get()) notice->text = toDisplayForm(kFrameRateChangedFa);
    highlightFrameRate(120);
    click();
}

// The long way into a level: 9 seconds here and 1 more in LoadingAnimation_2(), so NextLevel()
// runs about 10 seconds after the press. NewGame() and SaveGameRestart() join at the second step
// and wait only the 1 second.
void GameLogoMenu::LoadingAnimation() {
    CreepySound.show();
    click();
    BG_Ost.hide();
    Countinue_Buttoun.hide();
    Loading.hide();
    Loading_Next.hide();
    UMBRA_INVOKE(LoadingAnimation_2, kLoadingAnimationDelay);
}

void GameLogoMenu::LoadingAnimation_2() {
    Loading_Next.show();
    UMBRA_INVOKE(NextLevel, kNextLevelDelay);
}

void GameLogoMenu::NextLevel() {
    Loading_Text.show();
    // Read from the save, not from the LevelSave member, because SaveGameRestart() changes only
    // the stored value and the member may still hold the old level.
    int saved = SavedState(game().store()).get(keys::LevelSave);
    int here = game().currentSceneIndex();
    if (saved < 2) {
        game().loadScene(here + 1);
        return;
    }
    // From here on the member holds a number of scenes to move forward, no longer the saved level;
    // the stored key is not changed.
    LevelSave = scenesPastLogo(saved);
    const int target = saturatingAdd(here, LevelSave);
    // A saved level past the build list (a damaged or crafted save) loads nothing: take the loading
    // cover away again so that the menu stays usable.
    if (!game().buildList().scenePath(target)) {
        log().warn(fmt::format("{}: saved level {} is not a scene of the build list; staying in the menu",
                               UMBRA_LABEL(NextLevel), saved));
        Loading_Text.hide();
        return;
    }
    game().loadScene(target);
}

void GameLogoMenu::NewGame() {
    // From level 2 on there is progress to lose, so the alarm is shown and nothing is overwritten
    // yet.
    if (SavedState(game().store()).get(keys::LevelSave) > 1) {
        NewGameAlarm.show();
    } else {
        LoadingAnimation_2();
    }
}

void GameLogoMenu::SaveGameRestart() {
    // Level 1 makes NextLevel() load the scene right after this one. It is also above 0, so the
    // next start opens the menu and not the wizard.
    SavedState(game().store()).set(keys::LevelSave, 1);
    LoadingAnimation_2();
}

void GameLogoMenu::Quit() {
    game().quit();
}

void GameLogoMenu::EnglishLanguageSet() {
    // Stored before the conversion, which is given no language as an argument.
    SavedState(game().store()).set(keys::EnglishLanguage, 1);
    ConvertTextLanguage();
}

void GameLogoMenu::FarsiLanguageSet() {
    SavedState(game().store()).set(keys::EnglishLanguage, 0);
    ConvertTextLanguage();
}

void GameLogoMenu::ConvertTextLanguage() {
    auto convert = [this](umbra::Language language) {
        applyTextTable(*this, gameLogoMenuTable(), language, TextsInScene);
        const bool english = language == umbra::Language::English;
        showPicture(Umbravale_Logo, english ? Umbravale_EnglishLogo : Umbravale_FarsiLogo);
        showPicture(EpisodeOne_Logo, english ? EpisodeOne_EnglishLogo : EpisodeOne_FarsiLogo);
    };
    convertByLanguage(
        game(), [&] { convert(umbra::Language::English); }, [&] { convert(umbra::Language::Farsi); });
    convertFarsiTexts(game());
}

void GameLogoMenu::GiveAStar_Yes() {
    // Makes start() pass over the prompt from now on; opening the store is left to
    // getRateToGame().
    SavedState(game().store()).set(keys::GiveAStar_Yes_Number, 1);
}

void GameLogoMenu::getRateToGame() {
    links::rateEpisodeOneInBazaar(game());
}

void GameLogoMenu::Aparat_Url() {
    links::openAparatChannel(game());
}

void GameLogoMenu::Youtube_Url() {
    links::openYouTubeChannel(game());
}

void GameLogoMenu::click() {
    if (AudioSource* sound = ClickSound.get()) sound->play();
}

void GameLogoMenu::highlightQuality(int level) {
    // Levels other than 0 and 1 leave both highlights as they are.
    if (level == 0) {
        LowQuality_BG.show();
        HighQuality_BG.hide();
    } else if (level == 1) {
        HighQuality_BG.show();
        LowQuality_BG.hide();
    }
}

void GameLogoMenu::highlightFrameRate(int fps) {
    // Without this return a saved rate such as 45 would switch all three highlights off.
    if (fps != 30 && fps != 60 && fps != 120) return;
    Fps_30_BG.setActive(fps == 30);
    Fps_60_BG.setActive(fps == 60);
    Fps_120_BG.setActive(fps == 120);
}

} // namespace umbra
