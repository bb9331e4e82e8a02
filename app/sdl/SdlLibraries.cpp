#include "app/sdl/SdlLibraries.h"

#include "app/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

namespace umbra::sdl {

namespace {
Uint32 subsystems(bool video) {
    return SDL_INIT_EVENTS | (video ? Uint32(SDL_INIT_VIDEO) : 0u);
}

// Start-up work the first frame need not wait for. The game takes no typed text, so the X input
// method needs no compose table (parsing the locale's costs about 10 ms); a player's own table is kept.
// Keeping the screen awake can reach for a session bus, or start one: the window asks for it once its
// first frame shows (keepScreenAwake).
void deferStartUpWork() {
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}
} // namespace

void keepScreenAwake() {
    SDL_DisableScreenSaver();
}

SdlLibraries::SdlLibraries(bool video) : video_(video) {
    if (video) deferStartUpWork();
    if (SDL_InitSubSystem(subsystems(video)) != 0) throw SdlError(video ? "SDL video" : "SDL events");
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems(video));
        throw SdlError("SDL_ttf");
    }
    // The image loaders stay loaded until the process ends: IMG_Quit does not count its callers.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems(video_));
}

} // namespace umbra::sdl
