#pragma once

#include "app/sdl/SdlHandles.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace umbra::sdl {

// Translucent rectangles (a panel's dimming, a fading cover) drawn as opaque textures of their size and
// colour blended at the colour's alpha: the software renderer copies those several times faster than
// it blends a fill or a texture of translucent pixels.
class FillCache {
public:
    explicit FillCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The surface that the renderer is SDL's software renderer of, when it is one: large fills are
    // then blended into it directly, after the renderer has drawn what came before.
    void setTarget(SDL_Surface* surface) { target_ = surface; }
    void fill(const SDL_FRect& rect, SDL_Color color);
    // Drops the textures not used for a while; once per frame.
    void endFrame();

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::map<std::tuple<int, int, std::uint32_t>, Entry> fills_;
    std::uint64_t frame_ = 0;
};

} // namespace umbra::sdl
