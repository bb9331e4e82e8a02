#pragma once

#include "engine/core/Game.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"
#include "tests/game/links/RecordingGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace umbra::test {

// Episode one on an in-memory store over the menu fixtures: the real logo scene at 0, level one with
// only its main menu at 1, and plain levels at 2-7.
struct EpisodeOneGame {
    Store store{std::string(Store::kMemoryPath)};
    RecordingPlatform platform;
    Game game{gameRegistry(), store, platform,
              BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) /
                              "fixtures/episode1_menus/episode1/build.json")};
    SavedState save{store};

    static constexpr double kFrame = 1.0 / 60;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(kFrame);
    }
    // Frames until `seconds` of game time have passed since the launch.
    void until(double seconds) {
        while (game.time().scaled + 1e-9 < seconds)
            game.frame(kFrame);
    }
    void launch(int scene) {
        game.startScene(scene);
        frames(1);
    }
    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    const std::string& text(std::string_view path) { return obj(path).getComponent<Text>()->text; }
    template <class T> T& first() {
        T* t = game.findFirst<T>();
        if (!t) throw std::runtime_error("no such script in the scene");
        return *t;
    }
    // A touch on the middle of the object, handled in the next frame.
    void press(std::string_view path) {
        Vec2 at = UiSystem::centre(obj(path));
        game.ui().pointerDown(at);
        game.ui().pointerUp(at);
        frames(1);
    }
};

} // namespace umbra::test
