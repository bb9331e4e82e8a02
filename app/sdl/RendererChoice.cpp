/*
 * Tries renderers in a fixed order and returns the first that fits, with a log line that gives the
 * reason. The environment variable comes first, then an accelerated renderer if there is a render
 * node, then SDL's software renderer. The accelerated one has to be created before it can be
 * judged, since the OpenGL name is read from its context. If it is turned down, it goes out of
 * scope before the software renderer is made for the same window.
 */
#include "app/sdl/RendererChoice.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <string_view>

namespace umbra::sdl {

namespace {

// A render node is what a GPU's driver offers; without one OpenGL can only rasterise in software.
bool hasGraphicsDevice() {
    // With an error code the iterator does not throw on a missing directory: it starts at its end
    // and the answer is false.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// The OpenGL implementation behind the renderer's context, when it is OpenGL.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Only a current context can be asked for its name. The empty result of any other renderer
    // matches no software rasteriser, so that renderer is kept.
    if (!SDL_GL_GetCurrentContext()) return {};
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool softwareRasteriser(std::string_view gl) {
    for (std::string_view s : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"})
        if (gl.find(s) != std::string_view::npos) return true;
    return false;
}

std::string nameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

} // namespace

ChosenRenderer chooseRenderer(SDL_Window* window) {
    // A variable that is set but empty counts as unset.
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) {
        RendererPtr r(SDL_CreateRenderer(window, -1, 0));
        std::string name = r ? nameOf(r.get()) : "";
        return {std::move(r), fmt::format("drawing with SDL's {} renderer (SDL_RENDER_DRIVER)", name),
                name == "software"};
    }
    std::string why = "no graphics device";
    if (hasGraphicsDevice()) {
        RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        std::string gl = r ? glRendererName() : "";
        if (r && !softwareRasteriser(gl)) {
            std::string name = nameOf(r.get());
            return {std::move(r), fmt::format("drawing with SDL's {} renderer on {}", name,
                                              gl.empty() ? "the graphics device" : gl)};
        }
        why = r ? fmt::format("OpenGL is {}, a software rasteriser", gl) : "no accelerated renderer";
    }
    // The window surface must not itself be an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return {std::move(r), fmt::format("drawing with SDL's software renderer ({})", why), true};
}

} // namespace umbra::sdl
