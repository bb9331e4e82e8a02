/*
 * Runs the menu from saved keys: start() restores the settings, counts the launch and marks the
 * current choices, and the button handlers then write a key, apply the value to the game and move
 * the marks. Handlers read the store again instead of trusting the fields filled at start.
 * Continue and the rating work in two steps, where a button changes the screen and a delayed call
 * does the rest.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/chapter_state/SceneArray.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/saved_state/SavedState.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

constexpr double kSplashDelay = 3;
constexpr double kPlayLevelDelay = 2;
constexpr double kRateDelay = 0.1;
// Menu starts that ask for a rating; 20 and every start after 25 do not.
constexpr std::array kRatePromptStarts{5, 10, 15, 25};

} // namespace

void MainMenu::start() {
    SavedState save(game().store());
    FirstSplashScreen.show();
    // Levels 4 and 5 skip the splash; the delayed SpalshScreenClose still runs and merely hides it
    // again.
    if (int level = save.get(keys::LevelSave); level == 4 || level == 5) FirstSplashScreen.hide();

    TargetFPS = save.get(keys::TargetFPS, 60);
    NewGameAnimator = gameObject().getComponent<FrameAnimator>();
    // A missing key gives 0, the platform's own rate.
    game().setTargetFrameRate(save.get(keys::TargetFPS));
    Setting_Notifications.hide();

    QualityLevel = save.get(keys::QualityLevel, 1);
    NumberOfTimesPlayed = save.get(keys::NumberOfTimesPlayed, 0);
    Get_Rate_Yes = save.get(keys::Get_Rate_Yes, 0);
    // The saturating add keeps the counter at its maximum instead of overflowing. The new count is
    // stored before the prompt check, so a stored 4 becomes 5 and prompts on this start.
    int starts = saturatingAdd(save.get(keys::NumberOfTimesPlayed), 1);
    save.set(keys::NumberOfTimesPlayed, starts);
    if (std::find(kRatePromptStarts.begin(), kRatePromptStarts.end(), starts) != kRatePromptStarts.end())
        Get_Rate_To_Game.show();

    LevelPassed = save.get(keys::LevelPassed, 1);
    Loading.hide();
    // Must come before the read below, so that a first run sets both sliders to full volume.
    if (!save.has(keys::musicVolume)) save.set(keys::musicVolume, 1.0f);
    // A slider whose value changes here runs its own binding, which applies and saves the volume.
    float volume = save.get(keys::musicVolume);
    if (Slider* slider = VolumeSlider.get()) slider->setValue(volume);
    if (Slider* slider = VolumeSlider_2.get()) slider->setValue(volume);
    log().debug("Load");
    // Reads the key without the fallback of 1 used for the field above, so a stored 0 hides
    // Continue.
    if (save.get(keys::LevelPassed) == 0) Countinue.hide();

    highlightFrameRate(save.get(keys::TargetFPS));
    highlightQuality(save.get(keys::QualityLevel));
    UMBRA_INVOKE(SpalshScreenClose, kSplashDelay);
}

void MainMenu::SpalshScreenClose() {
    FirstSplashScreen.hide();
}

// Covers the menu at once and leaves the load to play_level 2 s later. NumberOfLevel is an offset
// from the current scene, not a build index: with 3 levels passed in scene 1, scene 4 loads. A
// stored 0 becomes 1, since an offset of 0 would reload this scene.
void MainMenu::loading_Countinue() {
    Loading.show();
    int passed = SavedState(game().store()).get(keys::LevelPassed);
    NumberOfLevel = passed == 0 ? 1 : passed;
    UMBRA_INVOKE(play_level, kPlayLevelDelay);
    log().debug(fieldLine(*this, NumberOfLevel));
}

void MainMenu::play_level() {
    game().loadScene(game().currentSceneIndex() + NumberOfLevel);
}

void MainMenu::NewGame() {
    if (FrameAnimator* animator = NewGameAnimator.get()) {
        animator->setTrigger("NewGame");
    } else {
        log().warn(fmt::format("{}: the menu has no animator", UMBRA_LABEL(NewGame)));
    }
}

void MainMenu::Low() {
    game().setQualityLevel(0);
    showNotice(" The graphics of the game have changed", kGraphicsChangedFa);
    SavedState(game().store()).set(keys::QualityLevel, 0);
    highlightQuality(0);
}

void MainMenu::High() {
    game().setQualityLevel(1);
    showNotice(" The graphics of the game have changed", kGraphicsChangedFa);
    SavedState(game().store()).set(keys::QualityLevel, 1);
    highlightQuality(1);
}

void MainMenu::FPS_30() {
    SavedState(game().store()).set(keys::TargetFPS, 30);
    game().setTargetFrameRate(30);
    showNotice(" The framerate of the game has changed", kFrameRateChangedFa);
    highlightFrameRate(30);
}

void MainMenu::FPS_60() {
    SavedState(game().store()).set(keys::TargetFPS, 60);
    game().setTargetFrameRate(60);
    showNotice(" The framerate of the game has changed", kFrameRateChangedFa);
    highlightFrameRate(60);
}

void MainMenu::FPS_120() {
    SavedState(game().store()).set(keys::TargetFPS, 120);
    game().setTargetFrameRate(120);
    showNotice(" The framerate of the game has changed", kFrameRateChangedFa);
    highlightFrameRate(120);
}

void MainMenu::changeVolume() {
    applyVolume(VolumeSlider_2);
}

void MainMenu::changeVolume2() {
    applyVolume(VolumeSlider);
}

// Hides the prompt first and opens the rating 0.1 s later. The answer is counted even if the
// rating is never completed.
void MainMenu::Get_Rate_To_Game_Yes() {
    Get_Rate_To_Game.hide();
    UMBRA_INVOKE(getRateToGame, kRateDelay);
    SavedState save(game().store());
    save.set(keys::Get_Rate_Yes, saturatingAdd(save.get(keys::Get_Rate_Yes, 0), 1));
}

void MainMenu::Get_Rate_To_Game_No() {
    Get_Rate_To_Game.hide();
}

void MainMenu::getRateToGame() {
    links::rateEpisodeOneInBazaar(game());
}

void MainMenu::Qorin_P1_Url() {
    links::openOldBazaarPageOfEpisodeOne(game());
}

void MainMenu::Pelto_Url() {
    links::openPeltoBazaarPage(game());
}

// Every value of the flag but 1 gives the Farsi notice, unlike the conversions.
void MainMenu::showNotice(const char* english, std::string_view farsiLogical) {
    // The panel appears even when its text reference is empty; only the wording is then left
    // unchanged.
    Setting_Notifications.show();
    Text* notice = Setting_Notifications_Text.get();
    if (!notice) return;
    notice->text =
        SavedState(game().store()).get(keys::EnglishLanguage) == 1 ? english : toDisplayForm(farsiLogical);
}

void MainMenu::highlightQuality(int level) {
    // Other levels leave all four marks as they were, so both settings panels keep their last
    // valid choice.
    if (level != 0 && level != 1) return;
    LowQuality_BG_1.setActive(level == 0);
    LowQuality_BG_2.setActive(level == 0);
    HighQuality_BG_1.setActive(level == 1);
    HighQuality_BG_2.setActive(level == 1);
}

void MainMenu::highlightFrameRate(int fps) {
    // A stored rate of 0, meaning the platform's own, has no mark and leaves the scene's marks
    // untouched.
    if (fps != 30 && fps != 60 && fps != 120) return;
    Fps_30_BG.setActive(fps == 30);
    Fps_30_BG_2.setActive(fps == 30);
    Fps_60_BG.setActive(fps == 60);
    Fps_60_BG_2.setActive(fps == 60);
    Fps_120_BG.setActive(fps == 120);
    Fps_120_BG_2.setActive(fps == 120);
}

// Shared by both sliders' handlers: the value goes to the listener for immediate effect and to the
// store for the next start. With no slider, neither changes.
void MainMenu::applyVolume(const ComponentRef<Slider>& slider) {
    Slider* source = slider.get();
    if (!source) {
        log().warn("MainMenu: no volume slider to read");
        return;
    }
    game().setListenerVolume(source->value());
    SavedState(game().store()).set(keys::musicVolume, source->value());
}

} // namespace umbra
