#include "game/menus/Menu.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/chapter_state/SceneArray.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/saved_state/SavedState.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// The first scene of chapters one to five, by build index.
constexpr std::array kChapterFirstScene{3, 9, 14, 27, 38};
// Chapter four's choice is the one that brings scenes 20, 22 and 23 up finished.
constexpr int kChapterFour = 4;
constexpr double kLoadingDelay = 2.4;
constexpr double kButtonsDelay = 3;
constexpr int kRatePromptEvery = 3;

} // namespace

void Menu::start() {
    SavedState save(game().store());
    NumberOfTimes = save.get(keys::NumberOfTimes, 0);
    // No chapter scene reached since install or restart: nothing to continue.
    if (save.get(keys::LevelSave) <= 2) {
        Countinue_Button.hide();
        if (Text* label = Countinue_Text.get()) label->setEnabled(false);
        save.set(keys::musicVolume, 1.0f);
        save.set(keys::ShowSubtitle, 1);
    }
    game().setTargetFrameRate(save.get(keys::FrameRate));
    // A change fires the slider's bindings, as a player's drag would (changeVolume).
    if (Slider* slider = VolumeSlider.get()) slider->setValue(save.get(keys::musicVolume));

    int starts = saturatingAdd(save.get(keys::NumberOfTimes), 1);
    save.set(keys::NumberOfTimes, starts);
    if (starts % kRatePromptEvery != 0) {
        UMBRA_INVOKE(Buttons_Show, kButtonsDelay);
    } else {
        // The menu buttons wait until the prompt's own controls call Buttons_Show.
        GiveAStar.show();
        Buttons.hide();
    }

    int subtitles = save.get(keys::ShowSubtitle);
    if (subtitles == 1) {
        ShowSubtitle_On.show();
        ShowSubtitle_Off.hide();
    } else if (subtitles == 0) {
        ShowSubtitle_On.hide();
        ShowSubtitle_Off.show();
    }
}

void Menu::changeVolume() {
    Slider* slider = VolumeSlider.get();
    if (!slider) {
        log().warn(fmt::format("{}: no volume slider", UMBRA_LABEL(changeVolume)));
        return;
    }
    game().setListenerVolume(slider->value());
    SavedState(game().store()).set(keys::musicVolume, slider->value());
}

void Menu::Buttons_Show() {
    Buttons.show();
}

void Menu::Loading_Delay() {
    Loading_Next.show();
    UMBRA_INVOKE(NextLevel, kLoadingDelay);
}

void Menu::NextLevel() {
    if (TargetScene_Number != 0) {
        game().loadScene(TargetScene_Number);
        return;
    }
    int levelSave = SavedState(game().store()).get(keys::LevelSave);
    // Below 4 the saved place is scene 3 or nothing yet: chapter one's first scene follows the menu.
    if (levelSave < 4) {
        game().loadScene(game().currentSceneIndex() + 1);
        return;
    }
    // A saved place past the build list (a damaged or crafted save) loads nothing and would leave the
    // loading cover over every button: continue as the first chapter entry does instead.
    if (levelSave >= game().buildList().size()) {
        log().warn(
            fmt::format("{}: saved scene {} is not a scene of the build list; continuing from chapter one",
                        UMBRA_LABEL(NextLevel), levelSave));
        Chapter_Select(1);
        return;
    }
    game().loadScene(levelSave);
}

void Menu::NewGame() {
    SavedState save(game().store());
    if (save.get(keys::LevelSave) > 2) {
        // Progress would be lost: ask first, write nothing.
        Buttons.hide();
        NewGameAlarm.show();
        return;
    }
    Loading_Delay();
    save.set(keys::Chapter_Selecet_From_Menu, 1);
    save.set(keys::Chapter3_Selected, 0);
}

void Menu::Chapter_Select(int Chapter_Number_Select) {
    if (Chapter_Number_Select < 1 || Chapter_Number_Select > int(kChapterFirstScene.size())) return;
    SavedState save(game().store());
    save.set(keys::Chapter3_Selected, Chapter_Number_Select == kChapterFour ? 1 : 0);
    save.set(keys::Chapter_Selecet_From_Menu, 1);
    TargetScene_Number = kChapterFirstScene[std::size_t(Chapter_Number_Select - 1)];
    Loading_Delay();
}

void Menu::SaveGameRestart() {
    // "LevelSave" 1: the next launch routes through the notice again and continue stays hidden.
    SavedState(game().store()).set(keys::LevelSave, 1);
    Loading_Delay();
}

void Menu::ShowSubtitle_Main_Setting() {
    SavedState save(game().store());
    int subtitles = save.get(keys::ShowSubtitle);
    if (subtitles == 1) {
        save.set(keys::ShowSubtitle, 0);
        ShowSubtitle_On.hide();
        ShowSubtitle_Off.show();
    } else if (subtitles == 0) {
        save.set(keys::ShowSubtitle, 1);
        ShowSubtitle_On.show();
        ShowSubtitle_Off.hide();
    }
}

void Menu::Set_Fps(int FrameRate_Number) {
    SavedState(game().store()).set(keys::FrameRate, FrameRate_Number);
    game().setTargetFrameRate(FrameRate_Number);
}

void Menu::Set_Graphic(int Graphic_Number) {
    SavedState(game().store()).set(keys::Graphic_Quality, Graphic_Number);
}

void Menu::Select_Level_For_Test(int Level_Number_Select) {
    game().loadScene(Level_Number_Select);
}

void Menu::Aparat_Url() {
    links::openAparatChannel(game());
}

void Menu::Youtube_Url() {
    links::openYouTubeChannel(game());
}

void Menu::Qorin_Part1_Url() {
    links::openStorePageOfEpisodeOne(game());
}

void Menu::Pelto_Url() {
    links::openPeltoBazaarPage(game());
}

void Menu::OtherGames() {
    links::openDeveloperPage(game());
}

void Menu::getRateToGame() {
    links::rateEpisodeTwo(game());
}

void Menu::GiveAStar_Yes() {
    SavedState(game().store()).set(keys::GiveAStar_Yes_Number, 1);
}

} // namespace umbra
