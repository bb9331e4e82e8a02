#pragma once

#include "app/sdl/SdlHandles.h"
#include "engine/animation/FigureRig.h"
#include "engine/scene/AssetFinder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace umbra::sdl {

// Textures of the pictures that scenes name, loaded once per renderer. A vector picture (SVG) is
// rasterised at about the size it is drawn, so it stays sharp on any window; the size is rounded up a
// step so that a camera zoom does not rasterise it again every frame. A bitmap is loaded as it is.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, AssetFinder finder)
        : renderer_(renderer), finder_(std::move(finder)) {}

    // The picture's texture for drawing `width` x `height` output pixels; null when no file of that
    // name exists or it does not load (logged once).
    SDL_Texture* texture(std::string_view name, float width, float height);
    // The rig of an animated object, by the object's name; null when it has none or it does not load
    // (logged once).
    const FigureRig* figure(std::string_view objectName);

    // Drops the vector pictures' textures when the output size changes, so they are drawn anew at
    // the new size.
    void setOutputSize(int width, int height);

    // The rasterising size for a drawn size: each side the next step up (steps of a quarter), at most
    // `limit`. The drawing keeps its own aspect inside it.
    static std::pair<int, int> rasterSize(float width, float height, int limit);

private:
    struct File {
        std::optional<std::filesystem::path> path;
        bool vector = false;
        TexturePtr bitmap; // a loaded bitmap, or null
    };
    File& file(std::string_view name);
    SDL_Texture* rasterise(const std::filesystem::path& path, int width, int height);

    SDL_Renderer* renderer_;
    AssetFinder finder_;
    int outputWidth_ = 0, outputHeight_ = 0;
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, TexturePtr> rasters_; // by file and size; null entries remember failures
    std::unordered_map<std::string, std::optional<FigureRig>> figures_;
};

} // namespace umbra::sdl
