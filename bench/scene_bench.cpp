// The game's own scenes (ARCHITECTURE.md, Budgets): instantiating the largest scene of either episode
// with its restoration, a headless frame of it, and ten simulated minutes of it.

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <memory>

namespace umbra {

namespace {

struct SceneChoice {
    int episode = 2;
    int index = 0;
    std::string file;
};

// The scene with the most objects once loaded, includes counted, among both build lists: the most
// objects and components to instantiate.
const SceneChoice& largestScene() {
    static const SceneChoice choice = [] {
        SceneChoice best;
        std::size_t most = 0;
        for (int episode : {1, 2}) {
            const BuildList list = episodeBuildList(episode);
            Store store{std::string(Store::kMemoryPath)};
            HeadlessPlatform platform;
            Game game(gameRegistry(), store, platform, list);
            for (int i = 0; i < list.size(); ++i) {
                const auto path = list.scenePath(i);
                if (!path) continue;
                const std::size_t objects = SceneLoader(gameRegistry()).load(*path, game).size();
                if (objects > most) {
                    most = objects;
                    best = {episode, i, path->filename().string()};
                }
            }
        }
        return best;
    }();
    return choice;
}

// A launch into the scene as a continue would make it: progress saved at this scene, chapters passed.
struct Launch {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game;
    Launch() : game(gameRegistry(), store, platform, episodeBuildList(largestScene().episode)) {
        store.setInt("LevelSave", largestScene().index);
        store.setInt("Chapter_Number_Passed", 9);
    }
};

void BM_InstantiateLargestSceneWithRestoration(benchmark::State& state) {
    log().setEcho(false);
    Launch l;
    for (auto _ : state) {
        l.game.startScene(largestScene().index);
        l.game.frame(1.0 / 60); // the restoration runs in the scripts' start
    }
    state.SetLabel(fmt::format("episode {} scene {} ({}), {} objects", largestScene().episode,
                               largestScene().index, largestScene().file, l.game.objects().size()));
}

void BM_LargestSceneFrame(benchmark::State& state) {
    log().setEcho(false);
    Launch l;
    l.game.startScene(largestScene().index);
    for (int i = 0; i < 120; ++i)
        l.game.frame(1.0 / 60);
    for (auto _ : state)
        l.game.frame(1.0 / 60);
    state.SetLabel(
        fmt::format("scene {} at the end, {} objects", l.game.currentSceneIndex(), l.game.objects().size()));
}

void BM_LargestSceneTenMinutes(benchmark::State& state) {
    log().setEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Launch>();
        l->game.startScene(largestScene().index);
        state.ResumeTiming();
        for (int i = 0; i < 10 * 60 * 60; ++i)
            l->game.frame(1.0 / 60);
        state.PauseTiming();
        state.SetLabel(fmt::format("scene {} at the end", l->game.currentSceneIndex()));
        l.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_InstantiateLargestSceneWithRestoration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestSceneTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace umbra
