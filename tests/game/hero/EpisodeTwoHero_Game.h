#pragma once

#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/saved_state/SavedState.h"
#include "tests/game/links/RecordingGame.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace umbra::test {

inline const std::filesystem::path kHeroFixtures =
    std::filesystem::path(UMBRA_TEST_DIR) / "fixtures" / "hero";

// The hero's component in the scene of tests/fixtures/hero/rules.json, for a test to change its fields.
using HeroFields = std::function<void(nlohmann::json&)>;

// Episode two whose every build index holds an empty scene: `begin(i)` starts scene i and puts the hero
// of rules.json into it, so that "the current scene" is i, and plays the scene's first frame. Later
// loads bring empty scenes. Keys written before `begin` are there when the hero starts.
struct EpisodeTwoHeroGame {
    Store store{std::string(Store::kMemoryPath)};
    RecordingPlatform platform;
    Game game{gameRegistry(), store, platform,
              BuildList{2, kHeroFixtures / "episode2", std::vector<std::string>(45, "empty.json")}};
    SavedState save{store};

    void begin(int scene = 17, const HeroFields& fields = {}) {
        std::ifstream in(kHeroFixtures / "rules.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, true, true);
        for (auto& component : root["objects"][1]["components"])
            if (component["type"] == "DarvikCharacter_Part2" && fields) fields(component);
        game.startScene(scene);
        game.adopt(SceneLoader(gameRegistry()).loadText(root.dump(), "rules.json", game));
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(1.0 / 60);
    }
    // Runs frames until `seconds` of scaled time have passed since now (one frame more at most).
    void seconds(double s) {
        double until = game.time().scaled + s;
        while (game.time().scaled + 1e-9 < until)
            game.frame(1.0 / 60);
    }
    DarvikCharacter_Part2& hero() { return *game.findFirst<DarvikCharacter_Part2>(); }
    GameObject& obj(std::string_view path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool active(std::string_view path) { return obj(path).activeSelf(); }
    // The area takes the tag and touches the hero, as if he had walked in, or leaves him.
    void enter(std::string_view tag) { touch(tag, true); }
    void leave(std::string_view tag) { touch(tag, false); }
    void touch(std::string_view tag, bool enter) {
        obj("/Area").setTag(std::string(tag));
        game.physics().forceContact(obj("/Hero"), obj("/Area"), enter);
    }
    SkeletonAnimation& clips() { return *obj("/Hero").getComponent<SkeletonAnimation>(); }
    FollowCamera& camera() { return *obj("/Main Camera").getComponent<FollowCamera>(); }
    AudioSource& sound(std::string_view name) {
        return *obj(std::string("/Sounds/") + std::string(name)).getComponent<AudioSource>();
    }
};

} // namespace umbra::test
