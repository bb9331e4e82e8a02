#pragma once

#include "app/cli/Scenario.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace umbra {

class Game;
class Store;
class HeadlessPlatform;
class GameObject;

struct RunOptions {
    std::string storePath = ":memory:";
    std::filesystem::path shotsDir = ".";
    int fps = 60;
    std::uint32_t seed = 20261222;
};

// Plays a scenario headless: one transcript line per command; throws ScenarioError (FILE:LINE, what
// was expected and what was found) at the first failed expectation.
class ScenarioRunner {
public:
    ScenarioRunner(RunOptions options, std::ostream& transcript);
    ~ScenarioRunner();

    void run(const Scenario& scenario);

    // Renders the running game to a PNG; the window front end provides it.
    using Shooter = std::function<void(Game&, const std::filesystem::path&)>;
    static void setShooter(Shooter shooter);

private:
    void execute(const ScenarioLine& line);
    [[noreturn]] void fail(const std::string& what) const;
    void frames(long count);
    Game& game();
    GameObject& ref(const std::string& text);
    void expect(const ScenarioLine& line);
    void press(GameObject& target);
    std::optional<int> fingerOn(const GameObject& target, bool orGone) const;
    int freePointer();

    // A `down REF` is a finger of its own on REF until `up REF` lifts that finger.
    struct HeldPointer {
        int pointer;
        std::weak_ptr<GameObject> target;
    };

    RunOptions options_;
    std::ostream& out_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::string where_;
    std::filesystem::path scenarioDir_;
    std::optional<std::filesystem::path> scenesRoot_;
    std::vector<HeldPointer> held_;
};

} // namespace umbra
