#include "app/sdl/GlyphCache.h"
#include "app/sdl/SceneRenderer.h"
#include "app/sdl/SdlLibraries.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <set>
#include <string>

namespace umbra {

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The scene of an episode that names the most different pictures once loaded.
int mostPicturedScene(int episode) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, episodeBuildList(episode));
    int best = 0;
    std::size_t most = 0;
    for (int i = 0; i < game.buildList().size(); ++i) {
        try {
            game.startScene(i);
        } catch (const SceneError&) {
            continue;
        }
        std::set<std::string> names;
        for (const auto& o : game.objects()) {
            if (auto* s = o->getComponent<Sprite>(); s && !s->picture.empty()) names.insert(s->picture);
            if (auto* im = o->getComponent<Image>(); im && !im->picture.empty()) names.insert(im->picture);
        }
        if (names.size() > most) {
            most = names.size();
            best = i;
        }
    }
    return best;
}

// A scene's first frame at 1280 x 720 in SDL's software renderer, drawn as the window draws it, with
// a cold picture cache: every drawing on the screen is read and rasterised in the frame.
void FirstFrameColdPictures(benchmark::State& state) {
    log().setEcho(false);
    int episode = int(state.range(0));
    int scene = mostPicturedScene(episode);
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, episodeBuildList(episode));
    game.startScene(scene);
    game.frame(1.0 / 60);
    sdl::SdlLibraries libraries(false);
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    sdl::GlyphCache glyphs;
    for (auto _ : state) {
        sdl::SceneRenderer fresh(renderer.get(), glyphs, AssetFinder(game.buildList().dir));
        fresh.setSoftwareTarget(target.get());
        fresh.draw(game, kWidth, kHeight);
    }
    state.SetLabel(fmt::format("episode {} scene {}", episode, scene));
}
BENCHMARK(FirstFrameColdPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace umbra
