/*
 * Gives engine tests scripts that write their hooks into one static journal, and a game that loads
 * inline JSON and steps frames. Entries read label, dot, hook, such as "a.awake". Building a
 * ProbeGame clears the journal, so a test makes its game first, then loads, steps and reads. A
 * second ProbeGame made midway would wipe the entries of the first.
 */
#pragma once

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"

#include <string>
#include <vector>

namespace umbra::test {

// Records every hook it sees into a shared journal, so tests can check the order of things.
class Probe : public Script {
public:
    inline static std::vector<std::string> journal;
    std::string label = "probe";
    ObjectRef other;
    int calls = 0;

    void awake() override { journal.push_back(label + ".awake"); }
    void start() override { journal.push_back(label + ".start"); }
    void update() override { journal.push_back(label + ".update"); }
    void Ping() {
        ++calls;
        journal.push_back(label + ".Ping");
    }
    void Count(int n) { journal.push_back(label + ".Count" + std::to_string(n)); }
    // Hide and Show act on the referenced object and leave no journal entry of their own.
    void Hide() { other.hide(); }
    void Show() { other.show(); }

    static void describe(ClassBuilder<Probe>& b) {
        b.UMBRA_FIELD(label)
            .UMBRA_FIELD(other)
            .UMBRA_METHOD(Ping)
            .UMBRA_METHOD(Count)
            .UMBRA_METHOD(Hide)
            .UMBRA_METHOD(Show);
    }
};

// Starts before every default-order script; its Ping runs only as a delayed call.
class EarlyProbe : public Script {
public:
    std::string label = "early";
    void awake() override { Probe::journal.push_back(label + ".awake"); }
    void start() override { Probe::journal.push_back(label + ".start"); }
    void Ping() { Probe::journal.push_back(label + ".Ping"); }

    static void describe(ClassBuilder<EarlyProbe>& b) { b.UMBRA_FIELD(label).order(-10).UMBRA_DELAYED(Ping); }
};

// The static initialiser registers the classes once, on the first call; later calls return the
// same registry.
inline const Registry& probeRegistry() {
    static Registry r;
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Probe);
        r.UMBRA_SCRIPT(EarlyProbe);
        return true;
    }();
    (void)done;
    return r;
}

// A game on the probe registry over the fixture scenes of tests/fixtures/engine.
struct ProbeGame {
    // Members are built in this order, and game takes store and platform in its constructor, so
    // both must stay above it.
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{probeRegistry(), store, platform,
              BuildList::load(std::string(UMBRA_TEST_DIR) + "/fixtures/engine/build.json")};

    ProbeGame() { Probe::journal.clear(); }
    // The name "inline.json" is what error messages show for text loaded here.
    void load(const std::string& json) {
        game.adopt(SceneLoader(probeRegistry()).loadText(json, "inline.json", game));
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            game.frame(dt);
    }
    // The path must name an existing object that carries a T, since neither pointer is checked.
    template <class T = Probe> T& script(const std::string& path) {
        return *game.findPath(path)->getComponent<T>();
    }
};

} // namespace umbra::test
