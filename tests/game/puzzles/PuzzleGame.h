#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace umbra::test {

// The puzzle panels of episode two at their fixture build indices (tests/fixtures/puzzles).
inline BuildList puzzleBuildList() {
    return BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/puzzles/episode2/build.json");
}

namespace panel {
inline constexpr int kDarkParkCodes = 9;
inline constexpr int kHeartBeat = 12;
inline constexpr int kCables = 18;
inline constexpr int kBooks = 22;
inline constexpr int kServerRoom = 24;
inline constexpr int kClock = 30;
inline constexpr int kSunSymbols = 31;
inline constexpr int kMasks = 39;
inline constexpr int kCandles = 40;
} // namespace panel

// Episode two on an in-memory store with the puzzle panels as its scenes, played at 60 frames a second.
struct PuzzleGame {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{gameRegistry(), store, platform, puzzleBuildList()};
    SavedState save{store};

    // A scene of the test's own, outside the build list.
    void load(std::string_view json) {
        game.adopt(SceneLoader(gameRegistry()).loadText(json, "fixture.json", game));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(1.0 / 60);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    template <class T> T& script(std::string_view path) { return *obj(path).getComponent<T>(); }
    Color color(std::string_view path) { return obj(path).getComponent<Image>()->color; }
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    unsigned plays(std::string_view path) { return obj(path).getComponent<AudioSource>()->plays(); }
    // A tap on the middle of the object, handled in the next frame.
    void press(std::string_view path) {
        Vec3 at = obj(path).transform().position();
        game.ui().pointerDown({at.x, at.y});
        game.ui().pointerUp({at.x, at.y});
        frames(1);
    }
    // Presses the object and moves the finger through the points, one a frame, without letting go.
    void dragWithoutRelease(std::string_view path, const std::vector<Vec2>& points) {
        Vec3 at = obj(path).transform().position();
        game.ui().pointerDown({at.x, at.y});
        frames(1);
        for (Vec2 p : points) {
            game.ui().pointerMove(p);
            frames(1);
        }
    }
    void release(Vec2 at) {
        game.ui().pointerUp(at);
        frames(1);
    }
    void touch(std::string_view a, std::string_view b) { game.physics().forceContact(obj(a), obj(b), true); }
};

} // namespace umbra::test
