#pragma once

#include "app/sdl/SdlHandles.h"
#include "app/sdl/SurfaceBlend.h"

#include <array>
#include <cstdint>

namespace umbra {
class Game;
}

namespace umbra::sdl {

// How strongly the camera's post-processing shows, 0 to 1: the largest weight of the volumes on active
// camera objects whose post-processing layer is enabled (the graphics level 2 of the settings turns
// them on). Nothing at engine quality level 0, the setting for slow devices.
float postProcessStrength(const Game& game);

// The post-processing pass of the world cameras: a vignette that darkens the edges and a film grain
// that changes every frame. Drawn over the world, under the interface, as one plain copy of a few
// layers made once for the output's size and the strength: a full-screen blend is what a frame can
// least afford in the software renderer.
class PostEffect {
public:
    static constexpr int kLayers = 4;

    explicit PostEffect(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The grain layer shown in a frame: it changes every frame; the same frame always shows the same.
    static std::size_t layerOf(std::uint64_t frame) { return std::size_t(frame % kLayers); }
    // `target`: the surface of SDL's software renderer, which the layer is then blended into
    // directly (nothing for another renderer).
    void apply(float strength, int width, int height, std::uint64_t frame, SDL_Surface* target = nullptr);

private:
    void prepare(Uint8 alpha, int width, int height);
    SDL_Texture* texture(std::size_t layer);

    SDL_Renderer* renderer_;
    std::array<PremultipliedPicture, kLayers> layers_;
    std::array<TexturePtr, kLayers> textures_;
    int width_ = 0, height_ = 0;
    Uint8 alpha_ = 0;
};

} // namespace umbra::sdl
