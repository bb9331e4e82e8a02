#pragma once

#include "engine/scene/SceneLoader.h"
#include "game/hero/EpisodeTwoHero.h"
#include "tests/game/TestGame.h"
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
struct EpisodeTwoHeroGame : TestGame<RecordingPlatform> {
    EpisodeTwoHeroGame()
        : TestGame(BuildList{2, kHeroFixtures / "episode2", std::vector<std::string>(45, "empty.json")}) {}

    void begin(int scene = 17, const HeroFields& fields = {}) {
        std::ifstream in(kHeroFixtures / "rules.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, true, true);
        for (auto& component : root["objects"][1]["components"])
            if (component["type"] == "DarvikCharacter_Part2" && fields) fields(component);
        game.startScene(scene);
        game.adopt(SceneLoader(registry).loadText(root.dump(), "rules.json", game));
        frames(1);
    }

    // Runs frames until `seconds` of scaled time have passed since now (one frame more at most).
    void seconds(double s) { until(game.time().scaled + s); }
    DarvikCharacter_Part2& hero() { return first<DarvikCharacter_Part2>(); }
    // The area takes the tag and touches the hero, as if he had walked in, or leaves him.
    void enter(std::string_view tag) { touch(tag, true); }
    void leave(std::string_view tag) { touch(tag, false); }
    void touch(std::string_view tag, bool enter) {
        obj("/Area").setTag(std::string(tag));
        contact("/Hero", "/Area", enter);
    }
    SkeletonAnimation& clips() { return script<SkeletonAnimation>("/Hero"); }
    FollowCamera& camera() { return script<FollowCamera>("/Main Camera"); }
    AudioSource& sound(std::string_view name) { return script<AudioSource>("/Sounds/" + std::string(name)); }
};

} // namespace umbra::test
