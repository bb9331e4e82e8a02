#pragma once

#include "app/sdl/SdlHandles.h"
#include "app/sdl/SurfaceBlend.h"
#include "engine/animation/FigureRig.h"
#include "engine/scene/AssetFinder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace umbra::sdl {

// A picture's pixels and where their top left corner goes on the screen.
struct PlacedPicture {
    const PremultipliedPicture* picture = nullptr;
    int x = 0, y = 0;
};

// The pixels of a `width` x `height` picture drawn in `box` that lie under `visible`, a part of the
// box, to the nearest pixel.
SDL_Rect visibleSource(const SDL_FRect& box, const SDL_FRect& visible, int width, int height);

// The `source` part of an ARGB8888 surface (not premultiplied) stretched to `width` x `height`,
// bilinear as SDL's linear scaling, premultiplied.
std::vector<std::uint32_t> stretchPremultiplied(const SDL_Surface& from, const SDL_Rect& source, int width,
                                                int height);

// Textures of the pictures that scenes name, loaded once per renderer. A vector picture (SVG) is
// rasterised at about the size it is drawn, so it stays sharp on any window; the size is rounded up a
// step so that a camera zoom does not rasterise it again every frame. A bitmap is loaded as it is.
// For SDL's software renderer a vector picture is also kept premultiplied at the exact pixel size it
// is drawn, which the scene blends itself (see `SurfaceBlend.h`): SDL would stretch and blend it
// again in every frame.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, AssetFinder finder)
        : renderer_(renderer), finder_(std::move(finder)) {}

    // Whether the scene draws into a software surface: the rasters are then kept as surfaces for
    // `scaled`, and textures made of them only where a picture is turned.
    void setSoftware(bool software) { software_ = software; }

    // A picture, the box it is drawn in (output pixels), how it is mirrored and turned and by which
    // object, as `scaled` takes them.
    struct Wanted {
        std::string name;
        SDL_FRect box{};
        int flip = 0;
        bool upright = true;
        std::uint64_t drawer = 0;
    };
    // Rasterises the vector pictures not rasterised yet and makes their scaled copies, on all cores
    // at once: a scene's first frame asks for them all.
    void prefetch(const std::vector<Wanted>& wanted);

    struct Rasterised {
        SurfacePtr surface; // ARGB8888, not premultiplied
        std::string error;  // why there is none
    };
    // Reads and rasterises an SVG file to fit `size`, keeping its aspect; a large one in bands on
    // every core. Touches nothing of the cache, so runs on any thread.
    static Rasterised rasteriseFile(const std::filesystem::path& path, SDL_Point size);

    // Whether a picture file of that name exists.
    bool has(std::string_view name) { return file(name).path.has_value(); }
    // The picture's texture for drawing `width` x `height` output pixels; null when no file of that
    // name exists or it does not load (logged once).
    SDL_Texture* texture(std::string_view name, float width, float height);
    // The rig of an animated object, by the object's name; null when it has none or it does not load
    // (logged once).
    const FigureRig* figure(std::string_view objectName);

    // The vector picture drawn in `box` (output pixels), mirrored by `flip` (SDL_RendererFlip bits),
    // by the object numbered `drawer`: premultiplied at its rounded pixel size, or only its part on the
    // screen where it is many screens large. No picture in it when nothing of it shows; nothing when
    // it is not a vector picture, does not load, or the object's size or view of it is still changing.
    std::optional<PlacedPicture> scaled(std::string_view name, const SDL_FRect& box, int flip,
                                        std::uint64_t drawer);
    // Drops the scaled pictures not drawn for a while; once per frame.
    void endFrame();
    // Whether `scaled` gave nothing in the last frame for a picture whose size was still changing:
    // the next frames draw it otherwise once its size has held.
    bool settling() const { return settled_; }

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
    // A vector picture rasterised at one size: the surface (ARGB, not premultiplied) while the scene
    // draws in software, the texture once one is asked for; neither when it failed.
    struct Raster {
        SurfacePtr surface;
        TexturePtr texture;
    };
    struct Scaled {
        PremultipliedPicture picture;
        std::uint64_t lastUsed = 0;
    };
    // What an object last asked of its picture, whether that differs from an earlier ask, since when.
    struct Sizing {
        std::string key; // of its scaled picture
        bool changed = false;
        std::uint64_t since = 0, lastAsked = 0;
    };
    // How a picture drawn in a box is kept scaled: its key (empty when nothing of it shows), raster,
    // the part of the screen it covers, the raster's pixels under it, and its mirroring.
    struct ScalePlan {
        std::string key;
        const SDL_Surface* raster = nullptr;
        SDL_Rect shown{}, source{};
        int flip = 0;
    };
    File& file(std::string_view name);
    // Nothing where the picture is not a vector one or does not load.
    std::optional<ScalePlan> plan(std::string_view name, const SDL_FRect& box, int flip);
    // Touches nothing of the cache, so runs on any thread.
    static PremultipliedPicture scalePicture(const ScalePlan& plan);
    // The key of a vector picture's raster for drawing it `width` x `height`, and the raster's size.
    std::pair<std::string, SDL_Point> rasterKey(const std::filesystem::path& path, float width,
                                                float height) const;
    // Keeps a raster under its key; a failure is logged and remembered.
    Raster& keep(std::string key, const std::filesystem::path& path, Rasterised r);
    // The raster of a vector picture drawn `width` x `height`, and its key.
    std::pair<Raster*, std::string> raster(const std::filesystem::path& path, float width, float height);

    SDL_Renderer* renderer_;
    AssetFinder finder_;
    bool software_ = false;
    int outputWidth_ = 0, outputHeight_ = 0;
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, Raster> rasters_;   // by file and size
    std::unordered_map<std::string, Scaled> scaled_;    // by raster, pixel size and mirroring
    std::unordered_map<std::uint64_t, Sizing> sizings_; // by the drawing object
    std::uint64_t frame_ = 0;
    bool settling_ = false, settled_ = false; // this frame's and the last frame's `settling`
    std::unordered_map<std::string, std::optional<FigureRig>> figures_;
};

} // namespace umbra::sdl
