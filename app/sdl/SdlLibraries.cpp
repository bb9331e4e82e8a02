#include "app/sdl/SdlLibraries.h"

#include "app/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace umbra::sdl {

namespace {
Uint32 subsystems(bool video) {
    return SDL_INIT_EVENTS | (video ? Uint32(SDL_INIT_VIDEO) : 0u);
}
} // namespace

SdlLibraries::SdlLibraries(bool video) : video_(video) {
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
