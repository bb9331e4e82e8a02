#include "app/sdl/GlyphCache.h"
#include "app/sdl/RendererChoice.h"
#include "app/sdl/SceneRenderer.h"
#include "app/sdl/SdlLibraries.h"
#include "engine/camera/Camera.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>
#include <string_view>

namespace umbra {

namespace {

// The frame-time overlay: a new text every frame, the worst case for the text cache.
class Overlay : public Script {
public:
    std::string text;
    void update() override {
        text = fmt::format("{:.1f} ms ({:.0f} fps)", game().time().unscaledDelta * 1000,
                           1 / game().time().unscaledDelta);
    }
    void onGui(Gui& gui) override { gui.label(200, 300, 500, 100, text); }
};

const Registry& benchRegistry() {
    static Registry r;
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Overlay);
        return true;
    }();
    (void)done;
    return r;
}

// A chapter scene as busy as the game's get: a long drawn world, the hero, the follow camera with
// post-processing, a full interface with English and Farsi labels, and the frame-time overlay.
std::string chapterLikeScene() {
    std::string world, ui;
    for (int i = 0; i < 160; ++i)
        world += fmt::format(R"({{"name": "Prop_{0}", "position": [{1}, {2}, {3}],
            "components": [{{"type": "Sprite", "size": [1.5, 2], "color": [0.4, 0.35, 0.3, 1], "sortingOrder": {4}}}]}},)",
                             i, (i % 40) * 1.7 - 30, (i / 40) * 1.5 - 2, i % 3, i % 2);
    std::string farsi = toDisplayForm(kWellHintFa);
    for (int i = 0; i < 30; ++i)
        ui += fmt::format(R"({{"name": "Panel_{0}", "position": [{1}, {2}], "size": [220, 90],
            "components": [{{"type": "Image", "color": [0.2, 0.2, 0.25, 0.8]}}, {{"type": "Button"}}],
            "children": [{{"name": "Label", "size": [220, 90], "components": [{{"type": "Text", "text": "{3}",
                "fontSize": 34, "alignment": {4}, "color": [1, 1, 1, 1]}}]}}]}},)",
                          i, 150 + (i % 6) * 320, 120 + (i / 6) * 200,
                          i % 2 ? farsi : std::string("Found objects"), i % 2 ? 5 : 3);
    return fmt::format(R"({{"objects": [
        {{"name": "Main Camera", "position": [0, 0, -10], "components": [
            {{"type": "Camera", "orthographicSize": 5}}, {{"type": "FollowCamera", "follow": "/Hero", "orthographicSize": 5}},
            {{"type": "PostProcessLayer", "enabled": false}}, {{"type": "PostProcessVolume"}}]}},
        {}
        {{"name": "Hero", "components": [{{"type": "SkeletonAnimation", "clips": {{"walk": 0.8}}, "startClip": "walk"}}]}},
        {{"name": "Overlay", "components": [{{"type": "Overlay"}}]}},
        {{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [{}
            {{"name": "Volume", "position": [960, 1000], "size": [600, 60], "components": [{{"type": "Slider", "value": 0.5}}]}}]}}
    ]}})",
                       world, ui);
}

// The existing scene with the most objects in an episode's build list.
std::pair<int, std::size_t> busiestScene(int episode) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, episodeBuildList(episode));
    std::pair<int, std::size_t> best{0, 0};
    for (int i = 0; i < game.buildList().size(); ++i) {
        try {
            game.startScene(i);
        } catch (const SceneError&) {
            continue;
        }
        if (game.objects().size() > best.second) best = {i, game.objects().size()};
    }
    return best;
}

// A running game on the scene a benchmark draws: 0 the chapter-like scene, 1 or 2 the busiest existing
// scene of that episode; with post-processing on the world camera or without.
struct Playing {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
    std::string label;

    Playing(int source, bool post) {
        log().setEcho(false);
        if (source == 0) {
            game = std::make_unique<Game>(benchRegistry(), store, platform, BuildList{});
            game->adopt(SceneLoader(benchRegistry()).loadText(chapterLikeScene(), "bench.json", *game));
            label = "chapter-like scene";
        } else {
            auto [index, objects] = busiestScene(source);
            game = std::make_unique<Game>(gameRegistry(), store, platform, episodeBuildList(source));
            game->startScene(index);
            label = fmt::format("episode {} scene {}", source, index);
        }
        label += fmt::format(" ({} objects)", game->objects().size());
        if (post) {
            // Graphics level 2 on the world camera, adding the layer where the scene has none.
            for (const auto& o : game->objects()) {
                if (!o->getComponent<Camera>()) continue;
                if (!o->getComponent<PostProcessVolume>())
                    o->addComponent(std::make_unique<PostProcessVolume>());
                if (!o->getComponent<PostProcessLayer>())
                    o->addComponent(std::make_unique<PostProcessLayer>());
                o->getComponent<PostProcessLayer>()->setEnabled(true);
                break;
            }
            game->setQualityLevel(2);
            label += ", post-processing";
        }
    }
};

constexpr int kWidth = 1280, kHeight = 720;

// `target`: the surface the software renderer draws into, nothing for another renderer.
void run(benchmark::State& state, Playing& playing, SDL_Renderer* renderer, SDL_Surface* target,
         std::string_view name) {
    sdl::GlyphCache glyphs;
    sdl::SceneRenderer scene(renderer, glyphs, AssetFinder(playing.game->buildList().dir));
    scene.setSoftwareTarget(target);
    auto frame = [&] {
        playing.game->frame(1.0 / 60);
        // Every frame drawn, as in play where the hero moves: a frame like the last costs nothing.
        scene.redrawNext();
        scene.draw(*playing.game, kWidth, kHeight);
        SDL_RenderPresent(renderer);
    };
    // Six seconds into the scene, as a player plays it: past its title card and its fade, past the
    // first frames, which rasterise its pictures (FirstFrameColdPictures measures those), and past
    // the camera's first moves.
    for (int i = 0; i < 6 * 60; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.SetLabel(fmt::format("{}, {} renderer", playing.label, name));
}

// Game logic and drawing of one frame at 1280 x 720 with SDL's software renderer: what screenshots
// use, and a window without graphics acceleration.
void SoftwareFrame(benchmark::State& state) {
    Playing playing(int(state.range(0)), state.range(1) != 0);
    sdl::SdlLibraries libraries(false);
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    run(state, playing, renderer.get(), target.get(), "software");
}

// The same in a window with the renderer that `play` picks, presented; needs a display (xvfb-run).
// The CPU time is the whole process's: a GL driver's threads count.
void WindowFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run the benchmark under xvfb-run");
        return;
    }
    Playing playing(int(state.range(0)), state.range(1) != 0);
    sdl::SdlLibraries libraries(true);
    sdl::WindowPtr window(SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
    sdl::ChosenRenderer chosen = sdl::chooseRenderer(window.get());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(chosen.renderer.get(), &info);
    run(state, playing, chosen.renderer.get(), chosen.software ? SDL_GetWindowSurface(window.get()) : nullptr,
        info.name);
}

void scenes(benchmark::internal::Benchmark* b) {
    for (int source : {0, 1, 2})
        for (int post : {0, 1})
            b->Args({source, post});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(SoftwareFrame)->Apply(scenes);
BENCHMARK(WindowFrame)->Apply(scenes)->MeasureProcessCPUTime();

} // namespace

} // namespace umbra
