#include "app/sdl/GameWindow.h"

#include "app/sdl/AudioPlayer.h"
#include "app/sdl/FramePacer.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/RendererChoice.h"
#include "app/sdl/SceneRenderer.h"
#include "app/sdl/Screenshot.h"
#include "app/sdl/SdlError.h"
#include "app/sdl/SdlLibraries.h"
#include "app/sdl/WindowSettings.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/language/LaunchLanguage.h"
#include "game/links/LinkSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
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

// How long the window shows that a save was moved aside.
constexpr double kNoticeSeconds = 10;

std::string movedAsideNotice(const Store& store) {
    auto aside = store.movedAside();
    if (!aside) return {};
    return fmt::format("The save could not be read. It was kept, untouched, as\n{}\nand a new game "
                       "starts in\n{}",
                       aside->string(), store.path().string());
}

// The window's size to remember: in fullscreen, the size it had before.
void trackWindowedSize(SDL_Window* window, WindowSettings& settings) {
    settings.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!settings.fullscreen) SDL_GetWindowSize(window, &settings.width, &settings.height);
}

// The loop of one run of the game in its window.
int run(Game& game, SDL_Window* window, WindowSettings& settings, const PlayOptions& options,
        std::ostream& out, std::ostream& err) {
    ChosenRenderer chosen = chooseRenderer(window);
    if (!chosen.renderer) {
        noDisplay(err, SdlError("a renderer for the window").what());
        return 1;
    }
    log().info(chosen.description);
    SDL_Renderer* renderer = chosen.renderer.get();
    AssetFinder finder(game.buildList().dir);
    GlyphCache glyphs;
    SceneRenderer scene(renderer, glyphs, finder);
    std::string notice = movedAsideNotice(game.store());
    scene.setNotice(notice);
    // Sound starts once the first frame shows: opening the device and rendering the first sounds
    // would take the processor from that frame.
    std::optional<AudioPlayer> audio;
    InputRouter input(game);
    FramePacer pacer;
    double played = 0;
    bool shown = false;
    bool controllers = false;

    while (!input.closeRequested() && !game.quitRequested()) {
        double seconds = pacer.wait(frameInterval(game.targetFrameRate(), refreshRate(window)));
        played += seconds;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A window uncovered, shown again or resized may have lost what it showed.
            if (e.type == SDL_WINDOWEVENT) scene.redrawNext();
            input.handle(e, float(ww), float(wh));
        }
        if (input.closeRequested() || game.quitRequested()) break;
        if (input.takeFullscreenToggle()) {
            bool on = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
            SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        trackWindowedSize(window, settings);
        if (!notice.empty() && played >= kNoticeSeconds) {
            notice.clear();
            scene.setNotice(notice);
        }

        game.frame(seconds);
        if (audio) audio->sync(game);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // The window's surface is made anew when the window's size changes.
        if (chosen.software) scene.setSoftwareTarget(SDL_GetWindowSurface(window));
        // A frame that looks as the last one is neither drawn nor presented: the window shows it.
        if (scene.draw(game, w, h, input.marks())) SDL_RenderPresent(renderer);
        if (!shown) {
            shown = true;
            // A measured run says when the window first showed the game.
            if (options.quitAfter) out << "first frame presented" << std::endl;
            audio.emplace(err);
            // Controllers are looked for once the first frame shows: SDL reports each one found then
            // (and each one plugged in later) as an added device.
            controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
            keepScreenAwake();
        }

        if (options.shotAfter && played >= *options.shotAfter) {
            try {
                saveScreenshot(game, options.shotFile, w, h, finder, glyphs, input.marks(), notice);
            } catch (const SdlError& ex) {
                err << "umbravale play: " << ex.what() << '\n';
                game.quit();
                return 1;
            }
            out << "saved " << options.shotFile.string() << '\n';
            break;
        }
        if (options.quitAfter && played >= *options.quitAfter) break;
    }
    if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!game.quitRequested()) game.quit();
    return 0;
}

bool isSet(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// With no session bus named, the D-Bus library SDL uses to keep the screen awake starts dbus-launch
// to look for one: tens of milliseconds before the first frame, and a stray bus daemon, on machines
// without a desktop session. The bus in the user's runtime folder is named when there is one (where
// the library would look first), else an address that fails at once.
void nameSessionBus() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) return;
    std::string address = "disabled:";
    if (isSet("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        auto bus = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "bus";
        if (std::filesystem::exists(bus, ec)) address = "unix:path=" + bus.string();
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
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
    nameSessionBus();
    std::optional<SdlLibraries> libraries;
    // With DISPLAY set, the likely cause is that display itself: name it.
    auto namedDisplay = [](const std::string& found) {
        if (!isSet("DISPLAY")) return found;
        return fmt::format("the display named by DISPLAY (\"{}\") could not be opened: {}",
                           std::getenv("DISPLAY"), found);
    };
    try {
        libraries.emplace(true);
    } catch (const SdlError& e) {
        noDisplay(err, namedDisplay(e.what()));
        return 1;
    }
    if (std::string_view driver = SDL_GetCurrentVideoDriver();
        !chosenDriver && (driver == "offscreen" || driver == "dummy")) {
        noDisplay(err, namedDisplay(fmt::format("SDL found only its {} driver", driver)));
        return 1;
    }
    // Pictures and measurements leave the player's window settings as they were.
    const bool remember = !options.shotAfter && !options.quitAfter;
    auto settingsFile = windowSettingsPath();
    WindowSettings settings;
    if (auto saved = settingsFile ? loadWindowSettings(*settingsFile, err) : std::nullopt; saved && remember)
        settings = *saved;
    if (options.size) {
        settings.width = options.size->width;
        settings.height = options.size->height;
    }
    WindowPtr window(SDL_CreateWindow("Umbravale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                          (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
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
        linkSettings(); // a bad link setting is reported at launch, not at its button's first press
        Game game(gameRegistry(), store, platform, episodeBuildList(options.episode),
                  {std::random_device{}()});
        game.startScene(0);
        int status = run(game, window.get(), settings, options, out, err);
        if (remember && settingsFile) saveWindowSettings(*settingsFile, settings, err);
        return status;
    } catch (const std::exception& e) {
        // A save that cannot be opened, a scene that does not load, a font that is not installed.
        err << "umbravale play: " << e.what() << '\n';
    }
    return 1;
}

} // namespace umbra::sdl
