#pragma once

#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace umbra::test {

// A game on an in-memory store and a platform of the test's choice, played at 60 frames a second. Each
// subsystem's harness derives from it and adds only what is its own.
template <class P> struct TestGame {
    static constexpr double kFrame = 1.0 / 60;

    const Registry& registry;
    Store store{std::string(Store::kMemoryPath)};
    P platform;
    Game game;
    SavedState save{store};

    explicit TestGame(BuildList builds, const Registry& r = gameRegistry())
        : registry(r), game{r, store, platform, std::move(builds)} {}

    // A scene of the test's own, added to whatever is loaded.
    void load(std::string_view json) {
        game.adopt(SceneLoader(registry).loadText(json, "fixture.json", game));
    }
    // Starts a scene of the build list and lets its first frame pass.
    void start(int scene) {
        game.startScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(kFrame);
    }
    // As many frames as `seconds` take, whatever the time scale.
    void wait(double seconds) { frames(int(std::lround(seconds * 60))); }
    // Frames of `step` real seconds until `seconds` of scaled time have passed since the launch.
    void until(double seconds, double step = kFrame) {
        while (game.time().scaled + 1e-9 < seconds)
            game.frame(step);
    }
    // Frames until `seconds` of real time have passed since the launch, paused or not.
    void untilUnscaled(double seconds) {
        while (game.time().unscaled + 1e-9 < seconds)
            game.frame(kFrame);
    }

    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    // Active in the scene: the object and all its parents.
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    // The object's own flag, whatever its parents are.
    bool activeSelf(std::string_view path) { return obj(path).activeSelf(); }
    template <class T> T& script(std::string_view path) {
        T* t = obj(path).template getComponent<T>();
        if (!t) throw std::runtime_error("no such component on " + std::string(path));
        return *t;
    }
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
    // The two objects start (or stop) touching, as the physics world reports it.
    void contact(std::string_view a, std::string_view b, bool enter = true) {
        game.physics().forceContact(obj(a), obj(b), enter);
    }
};

} // namespace umbra::test
