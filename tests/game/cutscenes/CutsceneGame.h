#pragma once

#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace umbra::test {

// Episode two on an in-memory store, over the cutscene fixture scenes: every index a hop goes to exists.
struct CutsceneGame {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{
        gameRegistry(), store, platform,
        BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/cutscenes/episode2/build.json")};
    SavedState save{store};

    static constexpr double kFrame = 1.0 / 60;

    // A scene of its own, on top of the empty scene at `index`.
    void load(std::string_view json, int index = 0) {
        game.startScene(index);
        game.adopt(SceneLoader(gameRegistry()).loadText(json, "fixture.json", game));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(kFrame);
    }
    // Frames of `step` real seconds until `seconds` of scaled time have passed since the launch.
    void until(double seconds, double step = kFrame) {
        while (game.time().scaled + 1e-9 < seconds)
            game.frame(step);
    }
    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    template <class T> T& script(std::string_view path) { return *obj(path).template getComponent<T>(); }
};

} // namespace umbra::test
