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
struct ScenarioCommand;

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
    friend const std::vector<ScenarioCommand>& scenarioCommands();

    [[noreturn]] void fail(const std::string& what) const;
    void frames(long count);
    Game& game();
    GameObject& ref(const std::string& text);
    template <class C> C& component(const std::string& text, const char* what);
    void press(GameObject& target);
    std::optional<int> fingerOn(const GameObject& target, bool orGone) const;
    int freePointer();

    // The steps of the commands (ScenarioCommands.cpp lists which plays which).
    void store(const ScenarioLine& line);
    void scenes(const ScenarioLine& line);
    void set(const ScenarioLine& line);
    void start(const ScenarioLine& line);
    void framesStep(const ScenarioLine& line);
    void wait(const ScenarioLine& line);
    void touch(const ScenarioLine& line);
    void slide(const ScenarioLine& line);
    void drag(const ScenarioLine& line);
    void call(const ScenarioLine& line);
    void contact(const ScenarioLine& line);
    void focus(const ScenarioLine& line);
    void markLog(const ScenarioLine& line);
    void shot(const ScenarioLine& line);
    void dump(const ScenarioLine& line);

    // The expectations (ScenarioExpectations.cpp).
    void expectScene(const ScenarioLine& line);
    void expectKey(const ScenarioLine& line);
    void expectKeyAbsent(const ScenarioLine& line);
    void expectActive(const ScenarioLine& line);
    void expectSelf(const ScenarioLine& line);
    void expectText(const ScenarioLine& line);
    void expectLog(const ScenarioLine& line);
    void expectLogAbsent(const ScenarioLine& line);
    void expectLogCount(const ScenarioLine& line);
    void expectTimescale(const ScenarioLine& line);
    void expectPosition(const ScenarioLine& line);
    void expectScale(const ScenarioLine& line);
    void expectClip(const ScenarioLine& line);
    void expectFrameClip(const ScenarioLine& line);
    void expectPlaying(const ScenarioLine& line);
    void expectPaused(const ScenarioLine& line);
    void expectVolume(const ScenarioLine& line);
    void expectFrameRate(const ScenarioLine& line);
    void expectSlider(const ScenarioLine& line);
    void expectInteractable(const ScenarioLine& line);
    void expectCollider(const ScenarioLine& line);
    void expectPicture(const ScenarioLine& line);
    void expectColor(const ScenarioLine& line);
    void expectCameraSize(const ScenarioLine& line);
    void expectQuit(const ScenarioLine& line);

    // Log lines counted by the log expectations: those written since the last start or mark.
    std::size_t logLinesSinceMark(std::string_view text) const;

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
    std::uint64_t logMark_ = 0;
};

} // namespace umbra
