/*
 * Plays shipped scenes headlessly and checks what Enter, Esc, Tab and clicks do in menus, notices
 * and panels. SDL events built by hand go through InputRouter into the Game, frames are then run,
 * and the tests look at active objects, the store, the scene index and the time scale. A test
 * calls start before anything else, since the game and router do not exist until then. Waiting is
 * done in game time, so several seconds of play need no real delay.
 */
#include "app/sdl/InputRouter.h"
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/hero/DarvikCharacter.h"

#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

// The window at half the canvas's 1920 x 1080: canvas pixel (x, y) is at window (x/2, y/2).
constexpr float kWidth = 960, kHeight = 540;

// A shipped scene of an episode, played through the window's own input router.
struct Playing {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
    // Declared after the game so that the router, which is built on it, is destroyed first.
    std::unique_ptr<InputRouter> input;

    // Saved keys go into the store before the game is built, so the scene finds them from its
    // first frame. English is set first and can be overridden through the keys.
    void start(int episode, int scene, std::initializer_list<std::pair<const char*, int>> keys = {}) {
        store.setInt("EnglishLanguage", 1);
        for (auto [key, value] : keys)
            store.setInt(key, value);
        game = std::make_unique<Game>(gameRegistry(), store, platform, episodeBuildList(episode));
        input = std::make_unique<InputRouter>(*game);
        game->startScene(scene);
    }
    void send(const SDL_Event& e) { input->handle(e, kWidth, kHeight); }
    // Runs whole frames of 1/60 s and drops any remainder: 3.5 seconds are 210 frames.
    void seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i)
            game->frame(1.0 / 60);
    }
    // Press and release arrive with no frame between them; the six frames that follow let the game
    // react before the test looks. Only the scancode is filled in, not the key symbol.
    void key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        send(e);
        e.type = SDL_KEYUP;
        send(e);
        seconds(0.1);
    }
    // Takes canvas pixels and halves them for the window, so (960, 500) is sent as (480, 250).
    void clickAt(float x, float y) {
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(x / 2);
        e.button.y = int(y / 2);
        e.type = SDL_MOUSEBUTTONDOWN;
        send(e);
        e.type = SDL_MOUSEBUTTONUP;
        send(e);
        seconds(0.1);
    }
    // Aims at the object's position, which therefore has to lie inside its touch area and not
    // under another button.
    void click(const std::string& path) {
        Vec3 p = object(path).transform().position();
        clickAt(p.x, p.y);
    }
    // A wrong path throws, and the test fails with that path in the message instead of
    // dereferencing null.
    GameObject& object(const std::string& path) {
        GameObject* o = game->findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // False means the object exists but is inactive; a missing one throws.
    bool shows(const std::string& path) { return object(path).activeInHierarchy(); }
};

TEST(ChapterMenuKeys, EnterContinuesWhereTheStoryStoodOrStartsANewGameWithoutProgress) {
    struct Case {
        int levelSave; // 0: a fresh save
        int nextScene;
    };
    for (Case c : {Case{5, 5}, Case{0, 3}}) {
        SCOPED_TRACE(c.levelSave);
        // A new game and store for each case keep the progress of the first out of the second.
        Playing p;
        if (c.levelSave)
            p.start(2, 2, {{"LevelSave", c.levelSave}});
        else
            p.start(2, 2);
        p.seconds(3.5); // the menu's buttons come up after three seconds
        ASSERT_TRUE(p.shows("/Canvas/Buttons"));
        p.key(SDL_SCANCODE_RETURN);
        p.seconds(3);
        EXPECT_EQ(p.game->currentSceneIndex(), c.nextScene);
    }
}

TEST(ChapterMenuKeys, TheNewGameQuestionTakesEnterAsNoAndEscAsNo) {
    Playing p;
    p.start(2, 2, {{"LevelSave", 5}});
    p.seconds(3.5);
    // Both answers are tried in one game, so the second round also proves that the first left the
    // menu usable.
    for (SDL_Scancode answer : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE}) {
        p.click("/Canvas/Buttons/NewGame");
        ASSERT_TRUE(p.shows("/Canvas/NewGameAlarm"));
        // Enter on the bare menu would continue the story, so this also shows that the open
        // question takes the key before the buttons beneath it.
        p.key(answer);
        EXPECT_FALSE(p.shows("/Canvas/NewGameAlarm"));
        EXPECT_TRUE(p.shows("/Canvas/Buttons"));
        EXPECT_EQ(p.store.getInt("LevelSave"), 5); // nothing lost
    }
    // Had either key started or continued a game, the scene would no longer be the menu.
    EXPECT_EQ(p.game->currentSceneIndex(), 2);
}

TEST(ChapterMenuKeys, EscDeclinesTheRatePrompt) {
    Playing p;
    p.start(2, 2, {{"NumberOfTimes", 2}}); // every third start asks
    p.seconds(0.5);
    ASSERT_TRUE(p.shows("/Canvas/GiveAStar"));
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(p.shows("/Canvas/GiveAStar"));
    // Only 0.6 s have been played, short of the three seconds the buttons otherwise take, yet
    // declining must leave them showing.
    EXPECT_TRUE(p.shows("/Canvas/Buttons"));
}

TEST(NoticeKeys, AClickDropsTheFocusSoEnterContinuesInsteadOfAnsweringNo) {
    Playing p;
    p.start(2, 1);
    p.seconds(3);
    p.key(SDL_SCANCODE_TAB);
    p.key(SDL_SCANCODE_TAB);
    // Stops the test before the next line dereferences a null focus.
    ASSERT_NE(p.input->marks().focused, nullptr);
    EXPECT_EQ(p.input->marks().focused->name(), "Subtitle_No");
    p.clickAt(960, 500); // on the text, off every button
    EXPECT_EQ(p.input->marks().focused, nullptr);
    p.key(SDL_SCANCODE_RETURN);
    p.seconds(0.5);
    // Fails only if 0 was actually stored, which is what answering No would leave; a key that was
    // never written passes.
    EXPECT_FALSE(p.store.hasKey("ShowSubtitle") && p.store.getInt("ShowSubtitle") == 0);
    EXPECT_EQ(p.game->currentSceneIndex(), 2);
}

TEST(ChapterKeys, EscClosesTheBagThenThePausePanelOverItAndOnlyThenPauses) {
    Playing p;
    p.start(2, 4);
    p.seconds(2);
    ASSERT_TRUE(p.shows("/FoundObjectsPanel/OpenBackPack"));
    p.click("/FoundObjectsPanel/OpenBackPack");
    ASSERT_TRUE(p.shows("/FoundObjectsPanel/Panel"));
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(p.shows("/FoundObjectsPanel/Panel"));
    EXPECT_FALSE(p.shows("/PausePanel/Panel"));

    p.click("/FoundObjectsPanel/OpenBackPack");
    // Pausing with the bag still open stacks the two panels, so the Esc presses below test their
    // order.
    p.click("/HUD/Pause");
    ASSERT_TRUE(p.shows("/PausePanel/Panel"));
    p.key(SDL_SCANCODE_ESCAPE); // the pause panel is drawn over the bag
    EXPECT_FALSE(p.shows("/PausePanel/Panel"));
    EXPECT_TRUE(p.shows("/FoundObjectsPanel/Panel"));
    // Closing the pause panel must set time running again even though the bag is still open.
    EXPECT_DOUBLE_EQ(p.game->timeScale(), 1.0);
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(p.shows("/FoundObjectsPanel/Panel"));
    EXPECT_FALSE(p.shows("/PausePanel/Panel"));
    // With both panels closed, the same key now opens the pause panel.
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(p.shows("/PausePanel/Panel"));
}

TEST(EpisodeOneKeys, EnterStartsANewGameAndEscClosesTheManualBeforeThePausePanel) {
    Playing p;
    p.start(1, 1);
    p.seconds(3.5);             // the studio's splash screen covers the menu for three seconds
    p.key(SDL_SCANCODE_RETURN); // no level passed: continue is hidden, new game is the default
    p.seconds(1);
    EXPECT_FALSE(p.shows("/MainMenu_Canvas/Menu"));

    // The panels are opened through the hero's own methods, not by clicks: pause first, then the
    // manual on top of it.
    auto* hero = p.object("/Darvik").getComponent<DarvikCharacter>();
    hero->Pause();
    hero->HelpBook();
    ASSERT_TRUE(p.shows("/Canvas/HelpBook_En"));
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(p.shows("/Canvas/HelpBook_En"));
    EXPECT_TRUE(p.shows("/Canvas/PausePanel"));
    // The first Esc must leave the pause panel standing; this second one closes it and brings the
    // time scale back to 1.
    p.key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(p.shows("/Canvas/PausePanel"));
    EXPECT_DOUBLE_EQ(p.game->timeScale(), 1.0);
}

} // namespace
} // namespace umbra::sdl
