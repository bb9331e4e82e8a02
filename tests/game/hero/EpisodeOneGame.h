#pragma once

#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/BuildList.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"
#include "tests/game/links/RecordingGame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace umbra::test {

// Episode one's own scenes on an in-memory store, played at 60 frames a second.
template <class P = RecordingPlatform> struct EpisodeOneGame {
    Store store{std::string(Store::kMemoryPath)};
    P platform;
    Game game{gameRegistry(), store, platform, episodeBuildList(1)};
    SavedState save{store};

    // Starts a level and lets its first frame pass.
    void start(int scene) {
        game.startScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(1.0 / 60);
    }
    void wait(double seconds) { frames(int(std::lround(seconds * 60))); }

    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    template <class T> T& component(std::string_view path) {
        T* c = obj(path).template getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + std::string(path));
        return *c;
    }
    template <class T> T& hero() { return *game.findFirst<T>(); }
    // The hero steps into (or out of) an area, as the physics world reports it.
    void contact(std::string_view area, bool enter = true) {
        game.physics().forceContact(obj("/Darvik"), obj(area), enter);
    }
};

} // namespace umbra::test
