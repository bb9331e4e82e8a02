/*
 * Gives the tests a running game without a window: FixtureGame joins a store and a headless
 * platform into a Game, starts a fixture scene and runs one frame before the test body sees it.
 * Its small scripts become known through one shared registry; some act on the scene as game
 * scripts would, others record the calls that reach them, to be read back through script(). The
 * remaining helpers keep a test's files and environment variables apart from its surroundings.
 */
#pragma once

#include "app/sdl/SdlHandles.h"
#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/store/Store.h"
#include "engine/ui/Gui.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace umbra::test {

// Moves its object while a direction button is held, as the hero does, and faces the way it goes.
class Walker : public Script {
public:
    float Speed = 1;
    bool MoveRight = false, MoveLeft = false;
    int RunningNumber = 1;

    void PointerDownRight() { MoveRight = true; }
    void PointerUpRight() { MoveRight = false; }
    void PointerDownLeft() { MoveLeft = true; }
    void PointerUpLeft() { MoveLeft = false; }
    // Switches between 1 and 2, which update() uses as a factor on Speed; a value other than 1
    // goes back to 1.
    void RunningEnable() { RunningNumber = RunningNumber == 1 ? 2 : 1; }
    void update() override {
        // Left wins when both buttons are held.
        float dir = MoveLeft ? -1.0f : MoveRight ? 1.0f : 0.0f;
        if (dir == 0) return;
        Vec3 p = gameObject().transform().position();
        p.x += dir * Speed * float(RunningNumber) * float(game().time().deltaTime);
        gameObject().transform().setPosition(p);
        // Replaces the whole scale, so any other size the object had is lost once it walks; -1
        // mirrors it to face left.
        gameObject().transform().setLocalScale({dir, 1, 1});
    }

    static void describe(ClassBuilder<Walker>& b) {
        b.UMBRA_FIELD(Speed)
            .UMBRA_FIELD(RunningNumber)
            .UMBRA_METHOD(PointerDownRight)
            .UMBRA_METHOD(PointerUpRight)
            .UMBRA_METHOD(PointerDownLeft)
            .UMBRA_METHOD(PointerUpLeft)
            .UMBRA_METHOD(RunningEnable);
    }
};

// The pause panel's time switch.
class TimeKeeper : public Script {
public:
    ObjectRef Panel;
    void Pause() {
        // A thousandth, not zero, so scaled time creeps on instead of stopping.
        game().setTimeScale(0.001);
        Panel.show();
    }
    void Resume() {
        game().setTimeScale(1);
        Panel.hide();
    }

    static void describe(ClassBuilder<TimeKeeper>& b) {
        b.UMBRA_FIELD(Panel).UMBRA_METHOD(Pause).UMBRA_METHOD(Resume);
    }
};

class Clicker : public Script {
public:
    std::vector<int> clicks;
    // Stays at -1 until Volume() is called, so a call with 0 can be told from no call.
    float volume = -1;
    void Click(int which) { clicks.push_back(which); }
    void Volume(float v) { volume = v; }

    static void describe(ClassBuilder<Clicker>& b) { b.UMBRA_METHOD(Click).UMBRA_METHOD(Volume); }
};

class FocusProbe : public Script {
public:
    std::vector<bool> seen;
    void onFocus(bool focused) override { seen.push_back(focused); }
};

// Draws a label as the frame-time overlay does.
class GuiProbe : public Script {
public:
    std::string text = "16.7 ms (60 fps)";
    // The test of this label counts white pixels in x 200..700 and y 300..400, this very
    // rectangle, so the two must change together.
    void onGui(Gui& gui) override { gui.label(200, 300, 500, 100, text); }
};

inline const Registry& sdlFixtureRegistry() {
    static Registry r;
    // A function's static is initialised once, so the classes are registered on the first call and
    // later calls get the same registry back.
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Walker);
        r.UMBRA_SCRIPT(TimeKeeper);
        r.UMBRA_SCRIPT(Clicker);
        r.UMBRA_SCRIPT(FocusProbe);
        r.UMBRA_SCRIPT(GuiProbe);
        return true;
    }();
    (void)done;
    return r;
}

// A path in the temp folder of this process alone: the suite's tests run in parallel processes.
inline std::filesystem::path tempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("umbravale_" + std::to_string(getpid()) + "_" + name);
}

inline std::filesystem::path sdlFixtures() {
    return std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/sdl";
}

// A data folder whose scenes are the fixture scenes, for UMBRAVALE_DATA.
inline std::filesystem::path sdlFixtureData() {
    const auto data = tempPath("fixture_data");
    std::filesystem::create_directories(data);
    std::error_code ec;
    // A second call in the same process meets the link the first one made, and creating a link
    // over an existing path throws. Only the link is removed, not the fixtures it points to.
    std::filesystem::remove(data / "scenes", ec);
    std::filesystem::create_directory_symlink(sdlFixtures(), data / "scenes");
    return data;
}

// The numbers go to startScene() as they are, so they must follow the order of the scenes in the
// fixture's build list.
enum class FixtureScene { Menu = 0, Walk = 1, World = 2 };

// A game on the front end's fixture scenes, at the fixed step of the headless runs.
struct FixtureGame {
    // Members are built in the order declared and destroyed in reverse; game is constructed from
    // store and platform, so both must stay above it.
    Store store;
    HeadlessPlatform platform;
    Game game;

    explicit FixtureGame(FixtureScene scene, std::string storePath = std::string(Store::kMemoryPath))
        : store(std::move(storePath)), game(sdlFixtureRegistry(), store, platform,
                                            BuildList::load(sdlFixtures() / "episode2/build.json")) {
        game.startScene(int(scene));
        game.frame(1.0 / 60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(1.0 / 60);
    }
    GameObject& object(const std::string& path) {
        GameObject* o = game.findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The object must carry a T: a missing object throws in object(), but a missing component is
    // not checked for.
    template <class T> T& script(const std::string& path) { return *object(path).getComponent<T>(); }
};

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not outlive the setenv or
        // unsetenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set before, which differs from being set to
        // an empty text, so it is unset again.
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace umbra::test
