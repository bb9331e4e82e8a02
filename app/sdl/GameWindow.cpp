#include "app/sdl/GameWindow.h"

#include "app/sdl/AudioPlayer.h"
#include "app/sdl/FramePacer.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/LaunchLanguage.h"
#include "app/sdl/SceneRenderer.h"
#include "app/sdl/Screenshot.h"
#include "app/sdl/SdlError.h"
#include "app/sdl/SdlLibraries.h"
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <cstdlib>
#include <fmt/format.h>
#include <ostream>
#include <random>
#include <string_view>

namespace umbra::sdl {

namespace {

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void noDisplay(std::ostream& err, const std::string& why) {
    err << fmt::format(
        "umbravale play: no display to open a window on ({}); run it under one, e.g. "
        "\"xvfb-run -a umbravale play\", play a scenario headless with \"umbravale run SCENARIO\", "
        "or take a picture with \"SDL_VIDEODRIVER=offscreen umbravale play --shot-after 2 shot.png\"\n",
        why);
}

// The loop of one run of the game in its window.
int run(Game& game, SDL_Window* window, const PlayOptions& options, std::ostream& out, std::ostream& err) {
    // SDL's first renderer that works, accelerated ones first (SDL_RENDER_DRIVER may choose). No
    // vertical sync: the loop paces itself to the target frame rate.
    RendererPtr renderer(SDL_CreateRenderer(window, -1, 0));
    if (!renderer) {
        noDisplay(err, SdlError("a renderer for the window").what());
        return 1;
    }
    AssetFinder finder(game.buildList().dir);
    GlyphCache glyphs;
    SceneRenderer scene(renderer.get(), glyphs, finder);
    AudioPlayer audio(err);
    InputRouter input(game);
    FramePacer pacer;
    double played = 0;

    while (!input.closeRequested() && !game.quitRequested()) {
        double seconds = pacer.wait(frameInterval(game.targetFrameRate(), refreshRate(window)));
        played += seconds;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_Event e;
        while (SDL_PollEvent(&e))
            input.handle(e, float(ww), float(wh));
        if (input.closeRequested() || game.quitRequested()) break;

        game.frame(seconds);
        audio.sync(game);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        scene.draw(game, w, h, input.marks());
        SDL_RenderPresent(renderer.get());

        if (options.shotAfter && played >= *options.shotAfter) {
            try {
                saveScreenshot(game, options.shotFile, w, h, finder, glyphs, input.marks());
            } catch (const SdlError& ex) {
                err << "umbravale play: " << ex.what() << '\n';
                game.quit();
                return 1;
            }
            out << "saved " << options.shotFile.string() << '\n';
            break;
        }
    }
    if (!game.quitRequested()) game.quit();
    return 0;
}

bool isSet(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

} // namespace

int playInWindow(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    // SDL falls back to a window nobody sees when it finds no display; only an explicit choice of
    // driver (SDL_VIDEODRIVER=offscreen for pictures) may play without one.
    const bool chosenDriver = isSet("SDL_VIDEODRIVER");
    if (!chosenDriver && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        noDisplay(err, "neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }
    std::optional<SdlLibraries> libraries;
    try {
        libraries.emplace(true);
    } catch (const SdlError& e) {
        noDisplay(err, e.what());
        return 1;
    }
    if (std::string_view driver = SDL_GetCurrentVideoDriver();
        !chosenDriver && (driver == "offscreen" || driver == "dummy")) {
        noDisplay(err, fmt::format("SDL found only its {} driver", driver));
        return 1;
    }
    WindowPtr window(SDL_CreateWindow("Umbravale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.width, options.size.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        noDisplay(err, SdlError("a window").what());
        return 1;
    }
    // The game has no text to type: no text input events and no input method window.
    SDL_StopTextInput();
    try {
        Store store(options.store.empty() ? defaultStorePath(options.episode)
                                          : std::filesystem::path(options.store));
        applyLaunchLanguage(store, options.episode, options.language,
                            options.store.empty() ? defaultStorePath(1) : std::filesystem::path(), err);
        DesktopPlatform platform;
        Game game(gameRegistry(), store, platform, episodeBuildList(options.episode),
                  {std::random_device{}()});
        game.startScene(0);
        return run(game, window.get(), options, out, err);
    } catch (const std::exception& e) {
        // A save that cannot be opened, a scene that does not load, a font that is not installed.
        err << "umbravale play: " << e.what() << '\n';
    }
    return 1;
}

} // namespace umbra::sdl
