#pragma once

#include "engine/core/Game.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"
#include "tests/game/links/RecordingGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace umbra::test {

// Episode two on an in-memory store over the menu fixtures: the real router, notice and chapter menu,
// a chapter-like scene 3 with the pause panel, and a scene at every index up to 44.
template <class P = RecordingPlatform> struct MenuGame {
    Store store{std::string(Store::kMemoryPath)};
    P platform;
    Game game{gameRegistry(), store, platform,
              BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/menus/episode2/build.json")};
    SavedState save{store};

    static constexpr double kFrame = 1.0 / 60;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(kFrame);
    }
    // Frames of real time until `seconds` have passed since the launch.
    void until(double seconds) {
        while (game.time().unscaled + 1e-9 < seconds)
            game.frame(kFrame);
    }
    // A scene of its own, on top of the scene at `index`.
    void load(std::string_view json, int index = 4) {
        game.startScene(index);
        game.adopt(SceneLoader(gameRegistry()).loadText(json, "fixture.json", game));
    }
    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    template <class T> T& script(std::string_view path) { return *obj(path).template getComponent<T>(); }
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
