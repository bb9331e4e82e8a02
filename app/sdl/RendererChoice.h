#pragma once

#include "app/sdl/SdlHandles.h"

#include <string>

namespace umbra::sdl {

struct ChosenRenderer {
    RendererPtr renderer;
    std::string description; // one line for the log: which renderer and why
    bool software = false;   // SDL's software renderer, drawing into the window's surface
};

// The window's renderer, chosen once at start. A graphics device that really draws gets SDL's
// accelerated renderer; otherwise (no device, or OpenGL that is itself a software rasteriser) SDL's
// software renderer presents straight to the window's surface, without a GL layer whose threads
// would cost more than the drawing. SDL_RENDER_DRIVER, when set, chooses instead. Null renderer when
// none can be made.
ChosenRenderer chooseRenderer(SDL_Window* window);

} // namespace umbra::sdl
