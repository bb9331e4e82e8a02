#pragma once

#include "app/sdl/CanvasMapping.h"
#include "app/sdl/ControlState.h"
#include "app/sdl/FillCache.h"
#include "app/sdl/GlyphCache.h"
#include "app/sdl/PictureCache.h"
#include "app/sdl/PostEffect.h"
#include "app/sdl/TextRenderer.h"
#include "app/sdl/WorldSnapshot.h"
#include "app/sdl/WorldView.h"
#include "engine/scene/AssetFinder.h"
#include "engine/ui/Gui.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace umbra {
class Game;
class GameObject;
} // namespace umbra

namespace umbra::sdl {

// Draws the running scene: the world through the camera (pictures, or placeholder shapes with the
// objects' names), the camera's post-processing, every canvas scaled from its reference resolution,
// and the scripts' interface labels. The window and the screenshots share it.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, GlyphCache& glyphs, AssetFinder finder);

    // One frame into the renderer's target, `width` x `height` output pixels. Runs the scripts'
    // interface draw. False, with nothing drawn, when the frame would look as the last one drawn:
    // the target still shows it.
    bool draw(Game& game, int width, int height, const InputMarks& marks = {});
    // The next frame is drawn whatever the last one was: the target lost what it showed (a window
    // uncovered).
    void redrawNext() { shown_.reset(); }
    // The surface the renderer draws into when it is SDL's software renderer (nothing otherwise), for
    // the next frame: translucent covers are blended there directly.
    void setSoftwareTarget(SDL_Surface* surface) {
        target_ = surface;
        fills_.setTarget(surface);
        pictures_.setSoftware(blendsInto(surface));
    }
    // A message of the window's own drawn over the game in every frame until it is cleared (empty).
    void setNotice(std::string text) { notice_ = std::move(text); }

private:
    // Rasterises the pictures a new scene shows, all at once.
    void prefetchPictures(const Game& game, const WorldView& view, float width, float height);
    // The drawn objects of the world, in drawing order.
    static std::vector<const GameObject*> worldObjects(const Game& game);
    // The signatures of the world's drawings: the background, then each of `objects`.
    static std::vector<std::uint64_t>
    worldDrawings(const Game& game, const std::vector<const GameObject*>& objects, const WorldView& view);
    void drawWorld(const WorldView& view, const std::vector<const GameObject*>& objects,
                   std::vector<std::uint64_t> drawings);
    void drawSprite(const GameObject& o, const WorldView& view, const std::string& label);
    void drawFigure(const GameObject& o, const WorldView& view, const std::string& label);
    // A canvas element and how its canvas maps to the output.
    struct CanvasItem {
        const GameObject* object;
        CanvasMapping mapping;
    };
    // The elements of the enabled canvases in drawing order.
    static std::vector<CanvasItem> canvasItems(const Game& game, float width, float height);
    // Whether an element hides everything under it: opaque over the whole output.
    bool coversOutput(const CanvasItem& item, const InputMarks& marks, int width, int height);
    void drawElement(const GameObject& o, const CanvasMapping& mapping, const InputMarks& marks);
    void drawSlider(const GameObject& o, const SDL_FRect& rect, Color tint, bool hasImage);
    void drawGuiLabels(float height);
    void worldLabel(const std::string& text, SDL_FPoint centre, float height);
    void drawNotice(float width, float height);
    // Draws an upright picture by blending it into the software target; false where that cannot be.
    bool blendPictureInto(const GameObject& o, const std::string& name, const SDL_FRect& box, SDL_Color tint,
                          int flip);

    SDL_Renderer* renderer_;
    TextRenderer text_;
    FillCache fills_;
    PictureCache pictures_;
    PostEffect post_;
    WorldSnapshot snapshot_;
    std::pair<int, std::uint64_t> prefetched_{-1, 0}; // the scene whose pictures were prefetched
    Gui gui_;
    std::string notice_;
    SDL_Surface* target_ = nullptr;
    std::optional<std::uint64_t> shown_; // the signature of the last frame drawn
};

} // namespace umbra::sdl
