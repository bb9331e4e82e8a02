#pragma once

#include "app/sdl/AssetFinder.h"
#include "app/sdl/SdlHandles.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace umbra::sdl {

// Textures of the pictures that scenes name, loaded once per renderer.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, AssetFinder finder)
        : renderer_(renderer), finder_(std::move(finder)) {}

    // The picture's texture; null when no file of that name exists or it does not load (logged once).
    SDL_Texture* texture(std::string_view name);

private:
    SDL_Renderer* renderer_;
    AssetFinder finder_;
    std::unordered_map<std::string, TexturePtr> textures_; // null entries remember misses
};

} // namespace umbra::sdl
