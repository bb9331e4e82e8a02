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

    static void describe(ClassBuilder<Busy>& b) { b.UMBRA_FIELD(target).UMBRA_DELAYED(Tick); }
};

const Registry& benchRegistry() {
    static Registry r;
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Busy);
        return true;
    }();
    (void)done;
    return r;
}

// Each busy object is also a body with a solid box and a trigger area standing on the ground, as the
// hero and the game's walkers are: physics is most of a real chapter frame.
std::string busyScene(int count) {
    std::string objects = R"({"name": "Ground", "position": [0, -1], "components": [
        {"type": "Body2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [400, 1]}]},)";
    for (int i = 0; i < count; ++i) {
        objects += fmt::format(R"({{"name": "O{0}", "position": [{1}, 0.5], "components": [
            {{"type": "Busy", "target": "/T{0}"}},
            {{"type": "SkeletonAnimation", "clips": {{"idle": 1.0}}, "startClip": "idle"}},
            {{"type": "Body2D", "fixedRotation": true}}, {{"type": "BoxCollider2D", "size": [1, 2]}},
            {{"type": "BoxCollider2D", "isTrigger": true, "size": [1.2, 2]}}]}},
            {{"name": "T{0}", "components": [{{"type": "AudioSource", "playOnEnable": true}}]}},)",
                               i, (i - count / 2) * 3);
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
    state.SetLabel(fmt::format("{} objects, {} bodies", game.objects().size(), state.range(0) + 1));
}
BENCHMARK(HeadlessFrame)->Arg(24)->Arg(100);

} // namespace

} // namespace umbra
