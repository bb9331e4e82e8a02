#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace umbra {

namespace {

// A script shaped like the game's: reads a key every frame, toggles an object now and then and keeps a
// delayed call pending.
class Busy : public Script {
public:
    ObjectRef target;
    int frames = 0;
    void start() override { invoke("Tick", 0.5); }
    void update() override {
        if (game().store().getInt("LevelSave") > 2 && ++frames % 30 == 0)
            target.setActive(!target.activeSelf());
    }
    void Tick() { invoke("Tick", 0.5); }
};

const Registry& benchRegistry() {
    static Registry r;
    static const bool done = [] {
        registerEngineComponents(r);
        r.script<Busy>("Busy").field("target", &Busy::target).delayed("Tick", &Busy::Tick);
        return true;
    }();
    (void)done;
    return r;
}

std::string busyScene(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += fmt::format(R"({{"name": "O{0}", "components": [{{"type": "Busy", "target": "/T{0}"}},
            {{"type": "SkeletonAnimation", "clips": {{"idle": 1.0}}, "startClip": "idle"}}]}},
            {{"name": "T{0}", "components": [{{"type": "AudioSource", "playOnEnable": true}}]}},)",
                               i);
    }
    objects += R"({"name": "Canvas", "components": [{"type": "Canvas"}]})";
    return fmt::format(R"({{"objects": [{}]}})", objects);
}

void HeadlessFrame(benchmark::State& state) {
    log().setEcho(false);
    Store store{std::string(Store::kMemoryPath)};
    store.setInt("LevelSave", 5);
    HeadlessPlatform platform;
    Game game(benchRegistry(), store, platform, BuildList{});
    game.adopt(SceneLoader(benchRegistry()).loadText(busyScene(int(state.range(0))), "bench.json", game));
    for (auto _ : state)
        game.frame(1.0 / 60);
    state.SetLabel(fmt::format("{} objects", game.objects().size()));
}
BENCHMARK(HeadlessFrame)->Arg(24)->Arg(100);

} // namespace

} // namespace umbra
