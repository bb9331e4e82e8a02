// The game's own scenes (ARCHITECTURE.md, Budgets): a headless frame of the busiest scene of either
// episode and ten simulated minutes of it, and instantiating an episode-two scene with its restoration.

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/chapter_state/SceneRuleTables.h"
#include "game/saved_state/Keys.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <memory>

namespace umbra {

namespace {

struct SceneChoice {
    int episode = 2;
    int index = 0;
    std::string file;
};

// A launch into a scene as a continue would make it: progress saved at this scene, chapters passed.
struct Launch {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game;
    Launch(int episode, int index) : game(gameRegistry(), store, platform, episodeBuildList(episode)) {
        store.setInt("LevelSave", index);
        store.setInt("Chapter_Number_Passed", 9);
    }
};

// What a settled frame of the scene costs on this machine: the mean of 120 frames after two seconds
// of play. A scene that leaves itself in that time is measured where it went, as play would go.
double frameSeconds(int episode, int index) {
    Launch l(episode, index);
    l.game.startScene(index);
    for (int i = 0; i < 120; ++i)
        l.game.frame(1.0 / 60);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 120; ++i)
        l.game.frame(1.0 / 60);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 120;
}

// The scene with the most work per frame among both build lists, measured, not guessed from its size.
const SceneChoice& busiestScene() {
    static const SceneChoice choice = [] {
        log().setEcho(false);
        SceneChoice best;
        double most = -1;
        for (int episode : {1, 2}) {
            const BuildList list = episodeBuildList(episode);
            for (int i = 0; i < list.size(); ++i) {
                const auto path = list.scenePath(i);
                if (!path) continue;
                const double cost = frameSeconds(episode, i);
                if (cost > most) {
                    most = cost;
                    best = {episode, i, path->filename().string()};
                }
            }
        }
        return best;
    }();
    return choice;
}

// The episode-two scene whose restoration has the most to restore: the rule table that works on the
// most numbered objects.
const SceneChoice& restoredScene() {
    static const SceneChoice choice = [] {
        SceneChoice best;
        int most = -1;
        const BuildList list = episodeBuildList(2);
        for (int i = 0; i < list.size(); ++i) {
            const SceneRuleTable* table = ruleTableOf(i);
            const auto path = list.scenePath(i);
            if (!table || !path) continue;
            const int objects = table->needs.before + table->needs.after + table->needs.firstLoading;
            if (objects > most) {
                most = objects;
                best = {2, i, path->filename().string()};
            }
        }
        return best;
    }();
    return choice;
}

void BM_InstantiateEpisodeTwoSceneWithRestoration(benchmark::State& state) {
    log().setEcho(false);
    const SceneChoice& scene = restoredScene();
    Launch l(scene.episode, scene.index);
    // A continue late in the story: every flag the rows test is set.
    for (const keys::KeyInfo& k : keys::catalogue)
        if (k.type == keys::KeyType::Int) l.store.setInt(std::string(k.name), 1);
    l.store.setInt("LevelSave", scene.index);
    l.store.setInt("Chapter_Number_Passed", 9);
    for (auto _ : state) {
        l.game.startScene(scene.index);
        l.game.frame(1.0 / 60); // the restoration runs in the scripts' start
    }
    state.SetLabel(
        fmt::format("episode 2 scene {} ({}), {} objects", scene.index, scene.file, l.game.objects().size()));
}

void BM_BusiestSceneFrame(benchmark::State& state) {
    log().setEcho(false);
    const SceneChoice& scene = busiestScene();
    Launch l(scene.episode, scene.index);
    l.game.startScene(scene.index);
    for (int i = 0; i < 120; ++i)
        l.game.frame(1.0 / 60);
    for (auto _ : state)
        l.game.frame(1.0 / 60);
    state.SetLabel(fmt::format("episode {} {} (scene {} at the end), {} objects", scene.episode, scene.file,
                               l.game.currentSceneIndex(), l.game.objects().size()));
}

void BM_BusiestSceneTenMinutes(benchmark::State& state) {
    log().setEcho(false);
    const SceneChoice& scene = busiestScene();
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Launch>(scene.episode, scene.index);
        l->game.startScene(scene.index);
        state.ResumeTiming();
        for (int i = 0; i < 10 * 60 * 60; ++i)
            l->game.frame(1.0 / 60);
        state.PauseTiming();
        state.SetLabel(fmt::format("episode {} {} (scene {} at the end)", scene.episode, scene.file,
                                   l->game.currentSceneIndex()));
        l.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_InstantiateEpisodeTwoSceneWithRestoration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestSceneTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace umbra
