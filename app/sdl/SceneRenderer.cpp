/*
 * Turns the state of the game into one frame: the world's sprites and figures, the post effect,
 * the canvas elements, the script labels and a notice, in that order from back to front. Each
 * frame first gathers what would be shown and hashes it, and drawing starts only if the hash has
 * changed or a picture is still settling. The signature functions therefore have to follow the
 * drawing functions: an input that is drawn but not hashed can leave an old frame standing. With a
 * target surface, pictures are blended straight into it and the unchanged back part of the world
 * comes from a snapshot; without one everything goes through the renderer.
 */
#include "app/sdl/SceneRenderer.h"

#include "app/sdl/FigureDrawing.h"
#include "app/sdl/Shapes.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/Parallax.h"
#include "engine/core/Game.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace umbra::sdl {

namespace {

// The tints of a button in its states, as touch interfaces usually show them.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color kFocusColor{1.0f, 0.85f, 0.2f, 1};

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The view an object is drawn through: the camera's, or that of the item of a parallax layer (the
// nearest one over it) that holds it, the layer's child or the layer's own object.
WorldView layerView(const GameObject& o, const WorldView& view) {
    // `item` trails `p` by one step, so at the layer it is the child on the way down to `o`. With
    // layer > tree > leaf, the leaf moves by the tree's x and stays attached to it. If `o` is
    // itself the layer, `item` is still `o`.
    const GameObject* item = &o;
    for (const GameObject* p = &o; p; item = p, p = p->parent())
        if (auto* layer = p->getComponent<Parallax>(); layer && layer->enabled())
            return view.movedWith(item->transform().position().x, layer->factor);
    return view;
}

// The search starts at the object itself and also returns a disabled canvas. Callers test that
// themselves, as an object under a disabled canvas still does not belong to the world.
const Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

// Null for a missing component as well as for a disabled one, so callers need a single test.
template <class C> const C* enabledComponent(const GameObject& o) {
    auto* c = o.getComponent<C>();
    return c && c->enabled() ? c : nullptr;
}

SDL_FPoint project(const Affine& m, const WorldView& view, float x, float y) {
    Vec3 w = m.apply({x, y, 0});
    return view.toScreen(w.x, w.y);
}

// Whether the local rectangle (x0, y0)-(x1, y1) of an object lands on the screen; labels may reach a
// little past their shapes.
bool onScreen(const Affine& m, const WorldView& view, float x0, float y0, float x1, float y1) {
    constexpr float kMargin = 120;
    // The extents start inside out, so the first corner sets all four. A turned object is judged
    // by the upright box around its corners, which may keep one that is just outside but does not
    // drop a visible one.
    float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
    for (SDL_FPoint p : {project(m, view, x0, y0), project(m, view, x1, y0), project(m, view, x1, y1),
                         project(m, view, x0, y1)}) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right >= -kMargin && left <= view.width + kMargin && bottom >= -kMargin &&
           top <= view.height + kMargin;
}

bool onScreen(const Affine& m, const WorldView& view, const Sprite& s) {
    const Vec2 lo = s.lowerCorner(), hi = s.upperCorner();
    return onScreen(m, view, lo.x, lo.y, hi.x, hi.y);
}

// A hovered control gets no tint here; `drawElement` brightens it by other means.
Color lookTint(ControlLook look) {
    switch (look) {
    case ControlLook::Pressed:
        return kPressedTint;
    case ControlLook::Disabled:
        return kDisabledTint;
    default:
        return {};
    }
}

// A hovered control's flat card, a step toward white.
Color lighter(Color c) {
    // A channel of 0.5 becomes 0.5 + 0.5 * 0.22 = 0.61, and one of 1 stays 1, so the result needs
    // no clamping when the input was in range.
    constexpr float kLift = 0.22f;
    return {c.r + (1 - c.r) * kLift, c.g + (1 - c.g) * kLift, c.b + (1 - c.b) * kLift, c.a};
}

// A picture in `box`. SDL's software renderer scales a picture that crosses the screen's edge through
// a surface as large as the whole box (a floor or a sky many screens wide), and turns or mirrors one
// likewise: an upright, unmirrored picture is cut to its part on the screen first.
void copyPicture(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& box, double angle, int flip) {
    if (angle != 0 || flip != 0) {
        SDL_RenderCopyExF(r, t, nullptr, &box, angle, nullptr, SDL_RendererFlip(flip));
        return;
    }
    int tw = 0, th = 0, ow = 0, oh = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // A box at x = -100 and 400 wide is cut to 0..300 on the screen, and `visibleSource` picks the
    // part of the texture that belongs there. Both have to be cut alike or the picture would be
    // squeezed.
    float x0 = std::max(box.x, 0.0f), y0 = std::max(box.y, 0.0f);
    float x1 = std::min(box.x + box.w, float(ow)), y1 = std::min(box.y + box.h, float(oh));
    if (x1 <= x0 || y1 <= y0 || box.w <= 0 || box.h <= 0) return;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect src = visibleSource(box, dst, tw, th);
    SDL_RenderCopyF(r, t, &src, &dst);
}

// The screen corners of a sprite: top left, top right, bottom right, bottom left before it turns.
std::array<SDL_FPoint, 4> spriteCorners(const GameObject& o, const Sprite& s, const WorldView& view) {
    // The names of the corners are those of the unmirrored sprite: a negative scale swaps the
    // sides, so corner 0 may land on the right.
    Affine m = o.transform().localToWorld();
    const Vec2 lo = s.lowerCorner(), hi = s.upperCorner();
    return {project(m, view, lo.x, hi.y), project(m, view, hi.x, hi.y), project(m, view, hi.x, lo.y),
            project(m, view, lo.x, lo.y)};
}

// The box an upright sprite fills on the screen.
SDL_FRect spriteBox(const std::array<SDL_FPoint, 4>& corners) {
    // Two opposite corners are enough without rotation. The minimum and the absolute value undo
    // mirroring: x of 300 and 200 give a box at 200, 100 wide. Callers pass the mirroring on
    // separately as a flip.
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

// The rectangle of a canvas element on the screen.
SDL_FRect elementRect(const GameObject& o, const CanvasMapping& mapping) {
    // Sizes lose their sign here too; `drawElement` reads mirroring from the scale again.
    Vec3 p = o.transform().position();
    Vec3 s = o.transform().lossyScale();
    Vec2 size = o.transform().size();
    return mapping.rect({p.x, p.y}, {std::abs(size.x * s.x), std::abs(size.y * s.y)});
}

// The loop does not stop at the first canvas, so the outermost one wins. `nearest` must not be
// null.
const Canvas* rootCanvas(const Canvas* nearest) {
    const Canvas* root = nearest;
    for (const GameObject* p = &nearest->gameObject(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

// FNV-1a over the bytes of plain values and the characters of strings.
class Signature {
public:
    template <class T> Signature& add(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            // The length goes in before the characters, so that "ab" followed by "c" hashes
            // differently from "a" followed by "bc".
            add(value.size());
            bytes(value.data(), value.size());
        } else {
            // The value is hashed as it lies in memory: a pointer counts by its address, and a
            // type with padding would bring in undefined bytes.
            static_assert(std::is_trivially_copyable_v<T>);
            bytes(&value, sizeof value);
        }
        return *this;
    }
    std::uint64_t value() const { return hash_; }

private:
    void bytes(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3u;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

std::uint64_t backgroundSignature(const WorldView& view) {
    return Signature().add(view.background).add(view.width).add(view.height).value();
}

// What decides a world object's pixels: where its corners land, its picture, colour, mirroring and
// placeholder label. An animated figure is new in every frame.
std::uint64_t drawingSignature(const GameObject& o, const WorldView& view, std::uint64_t frame) {
    Signature sig;
    sig.add(o.serial());
    const Sprite* s = enabledComponent<Sprite>(o);
    const SkeletonAnimation* skeleton = enabledComponent<SkeletonAnimation>(o);
    // The frame number makes this hash differ from the last one, which forces a redraw and ends
    // the part of the world that a snapshot can hold. A figure with no sprite takes this way as
    // well.
    if (!s || skeleton) return sig.add(frame).value();
    const std::array<SDL_FPoint, 4> corners = spriteCorners(o, *s, view);
    for (SDL_FPoint p : {corners[0], corners[1], corners[2]})
        sig.add(p.x).add(p.y);
    Vec3 scale = o.transform().lossyScale();
    return sig.add(s->color).add(s->picture).add(scale.x < 0).add(scale.y < 0).add(o.name()).value();
}

std::string skeletonLabel(const GameObject& o, const SkeletonAnimation* skeleton) {
    if (!skeleton || skeleton->currentClip().empty()) return o.name();
    return o.name() + "\n" + skeleton->currentClip();
}

// What decides a canvas element's pixels, as `drawElement` draws it.
std::uint64_t elementSignature(const GameObject& o, const CanvasMapping& mapping, const InputMarks& marks) {
    // Whatever else `drawElement` comes to depend on has to be added here, or a change in it alone
    // would not bring a new frame.
    Signature sig;
    const SDL_FRect rect = elementRect(o, mapping);
    const Vec3 s = o.transform().lossyScale();
    sig.add(o.serial())
        .add(rect)
        .add(o.transform().rotation())
        .add(s.x < 0)
        .add(s.y < 0)
        .add(&o == marks.focused);
    // The look belongs to the control that the element is part of, so a press on a button also
    // changes the signature of its label.
    const GameObject* control = controlOf(o);
    sig.add(controlLook(control, marks));
    if (const Image* image = enabledComponent<Image>(o))
        sig.add(control ? statePicture(*control, image->picture) : image->picture)
            .add(image->color)
            .add(o.name());
    if (const Slider* slider = enabledComponent<Slider>(o))
        sig.add(slider->value()).add(slider->minValue).add(slider->maxValue);
    if (const Text* text = enabledComponent<Text>(o))
        sig.add(text->text).add(text->font).add(text->fontSize).add(text->alignment).add(text->color);
    return sig.value();
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, GlyphCache& glyphs, AssetFinder finder)
    : renderer_(renderer), text_(renderer, glyphs), fills_(renderer), pictures_(renderer, std::move(finder)),
      post_(renderer) {}

// Returns true when a frame was drawn and false when the last one still holds. The game's labels
// are collected in both cases, since they are part of the comparison.
bool SceneRenderer::draw(Game& game, int width, int height, const InputMarks& marks) {
    WorldView view = findWorldView(game, float(width), float(height));
    pictures_.setOutputSize(width, height);
    if (!game.objects().empty()) {
        // A new scene: its pictures are rasterised all at once before its first frame.
        const std::pair<int, std::uint64_t> scene{game.currentSceneIndex(), game.objects().front()->serial()};
        // The serial of the first object is compared along with the index, so a scene loaded again
        // with new objects counts as new.
        if (scene != prefetched_) prefetchPictures(game, view, float(width), float(height));
        prefetched_ = scene;
    }
    // An opaque element over the whole output (a menu's backdrop) hides the world and whatever of
    // the interface is under it: the frame starts there.
    const std::vector<CanvasItem> canvas = canvasItems(game, float(width), float(height));
    // The search runs from the top element down and stops with `first` one past the covering
    // element. With five elements and a cover at index 2 it stops at 3, and the decrement below
    // makes it 2, so elements 2 to 4 are drawn.
    std::size_t first = canvas.size();
    while (first > 0 && !coversOutput(canvas[first - 1], marks, width, height))
        --first;
    // This has to be settled before the decrement: a cover at index 0 also ends with `first` at 0,
    // which would then look like no cover at all.
    const bool world = first == 0;
    if (!world) --first;
    std::vector<const GameObject*> objects;
    std::vector<std::uint64_t> drawings;
    float strength = 0;
    // Behind a cover `drawings` stays empty, so movement in the hidden world does not cause a
    // redraw.
    if (world) {
        objects = worldObjects(game);
        drawings = worldDrawings(game, objects, view);
        strength = postProcessStrength(game);
    }
    gui_.clear();
    game.drawGui(gui_);

    // A frame that would look as the one on the screen is not drawn again: a menu standing still
    // costs next to nothing. Frames go on while a picture settles to its size, which changes how it
    // is drawn once the size has held.
    Signature look;
    // `target_` counts by its address, so a change to another surface brings a full draw. `first`
    // tells apart frames that start at different elements.
    look.add(width).add(height).add(target_).add(first).add(strength).add(notice_);
    for (std::uint64_t d : drawings)
        look.add(d);
    // The layer is hashed and not the frame number, as only the layer shows. Frame 7 uses layer 3
    // and frame 8 layer 0, so with the effect on, even a still scene differs from one frame to the
    // next.
    if (strength > 0) look.add(PostEffect::layerOf(game.time().frame));
    for (std::size_t i = first; i < canvas.size(); ++i)
        look.add(elementSignature(*canvas[i].object, canvas[i].mapping, marks));
    for (const auto& l : gui_.labels())
        look.add(l.x).add(l.y).add(l.width).add(l.height).add(l.text);
    // A skipped frame leaves before the `endFrame` calls below, so the caches count drawn frames
    // only.
    if (look.value() == shown_ && !pictures_.settling()) return false;
    shown_ = look.value();

    // The effect has to come after the world and before the elements, or the grain would lie over
    // the interface.
    if (world) {
        drawWorld(view, objects, std::move(drawings));
        post_.apply(strength, width, height, game.time().frame, target_);
    }
    for (std::size_t i = first; i < canvas.size(); ++i)
        drawElement(*canvas[i].object, canvas[i].mapping, marks);
    drawGuiLabels(float(height));
    if (!notice_.empty()) drawNotice(float(width), float(height));
    text_.endFrame();
    fills_.endFrame();
    pictures_.endFrame();
    return true;
}

// Builds the same requests that drawing will make, with picture, box, flip and serial worked out
// by the same helpers, so that the results fit the first frame. Pictures that only a later state
// needs, such as a pressed one, are not gathered.
void SceneRenderer::prefetchPictures(const Game& game, const WorldView& view, float width, float height) {
    std::vector<PictureCache::Wanted> wanted;
    for (const auto& o : game.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const Vec3 s = o->transform().lossyScale();
        const int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
        const bool upright = o->transform().rotation() == 0;
        if (const Canvas* nearest = canvasOf(*o)) {
            const Image* image = enabledComponent<Image>(*o);
            // Clear or empty images and elements of a disabled canvas would not be drawn, so
            // nothing is made for them.
            if (!nearest->enabled() || !image || image->picture.empty()) continue;
            const GameObject* control = controlOf(*o);
            SDL_FRect rect =
                elementRect(*o, CanvasMapping::fit(rootCanvas(nearest)->referenceResolution, width, height));
            wanted.push_back({control ? statePicture(*control, image->picture) : image->picture, rect, flip,
                              upright, o->serial()});
        } else if (const Sprite* sprite = enabledComponent<Sprite>(*o);
                   sprite && !sprite->picture.empty() && sprite->color.a > 0) {
            // What the first frame does not show is made when it comes into view.
            if (!onScreen(o->transform().localToWorld(), view, *sprite)) continue;
            wanted.push_back(
                {sprite->picture, spriteBox(spriteCorners(*o, *sprite, view)), flip, upright, o->serial()});
        }
    }
    pictures_.prefetch(wanted);
}

void SceneRenderer::worldLabel(const std::string& text, SDL_FPoint centre, float height) {
    // An output 720 high gives text of 18 pixels in a box 400 by 36 around the centre, enough for
    // the two lines of an object's name and its clip.
    int pixels = std::clamp(int(height / 40), 10, 28);
    SDL_FRect box{centre.x - 200, centre.y - float(pixels), 400, float(pixels) * 2};
    text_.draw(text, {"", pixels, 4, true}, box, SDL_Color{255, 255, 255, 235});
}

void SceneRenderer::drawNotice(float width, float height) {
    // At a height of 1080 the text is 30 pixels and the band the lowest 150 rows. The text is
    // inset by its own size on the left and right.
    int pixels = std::clamp(int(height / 36), 12, 32);
    SDL_FRect band{0, height - float(pixels) * 5, width, float(pixels) * 5};
    fills_.fill(band, SDL_Color{20, 10, 10, 225});
    SDL_FRect box{band.x + float(pixels), band.y, band.w - float(pixels) * 2, band.h};
    text_.draw(notice_, {"", pixels, 3, true}, box, SDL_Color{255, 235, 200, 255});
}

std::vector<const GameObject*> SceneRenderer::worldObjects(const Game& game) {
    struct Item {
        const GameObject* object;
        int order;
        float z;
        std::uint64_t serial;
    };
    std::vector<Item> items;
    for (const auto& o : game.objects()) {
        // Anything below a canvas is left to `canvasItems`, even if that canvas is disabled.
        if (o->destroyed() || !o->activeInHierarchy() || canvasOf(*o)) continue;
        const Sprite* sprite = enabledComponent<Sprite>(*o);
        // A figure without a sprite has no sorting order of its own and is sorted as 0.
        if (!sprite && !enabledComponent<SkeletonAnimation>(*o)) continue;
        items.push_back(
            {o.get(), sprite ? sprite->sortingOrder : 0, o->transform().position().z, o->serial()});
    }
    // Far objects first; a higher sorting order over everything of a lower one.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // The serial settles ties, so objects at equal depth keep their places from frame to
        // frame. Without that, the list of drawings could change order in a still scene and spoil
        // both the comparison and the snapshot.
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    std::vector<const GameObject*> out;
    out.reserve(items.size());
    for (const Item& it : items)
        out.push_back(it.object);
    return out;
}

std::vector<std::uint64_t> SceneRenderer::worldDrawings(const Game& game,
                                                        const std::vector<const GameObject*>& objects,
                                                        const WorldView& view) {
    std::vector<std::uint64_t> drawings;
    drawings.reserve(objects.size() + 1);
    // The list is one longer than `objects`: entry 0 stands for the background and entry i for
    // object i - 1, which `drawWorld` relies on.
    drawings.push_back(backgroundSignature(view));
    for (const GameObject* o : objects)
        drawings.push_back(drawingSignature(*o, layerView(*o, view), game.time().frame));
    return drawings;
}

// Needs `drawings` to be the list `worldDrawings` made for the same items and view. It is taken by
// value because the snapshot keeps it at the end for the next frame.
void SceneRenderer::drawWorld(const WorldView& view, const std::vector<const GameObject*>& items,
                              std::vector<std::uint64_t> drawings) {
    // Drawing 0 is the background; drawing i the item i - 1.
    auto draw = [&](std::size_t i) {
        if (i == 0) {
            SDL_Color bg = toSdl(view.background);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
            return;
        }
        const GameObject& o = *items[i - 1];
        const WorldView seen = layerView(o, view);
        const SkeletonAnimation* skeleton = enabledComponent<SkeletonAnimation>(o);
        // Rigs are looked up by the object's name. Without one, the object is drawn as its sprite,
        // or failing that as a plain figure, with the name and clip as label.
        if (const FigureRig* rig = skeleton ? pictures_.figure(o.name()) : nullptr) {
            drawRiggedObject(renderer_, o, *skeleton, *rig, seen);
            return;
        }
        std::string label = skeletonLabel(o, skeleton);
        if (enabledComponent<Sprite>(o))
            drawSprite(o, seen, label);
        else
            drawFigure(o, seen, label);
    };
    // A snapshot needs a surface to copy from, so without one every drawing is made anew.
    if (!target_) {
        for (std::size_t i = 0; i <= items.size(); ++i)
            draw(i);
        return;
    }
    // `done` drawings are already on the target after the restore, the clearing of the background
    // among them, and `steady` is how many the next snapshot should hold. With 10 drawings, `done`
    // 3 and `steady` 7, the loop draws 3 to 6, takes the snapshot, then draws 7 to 9.
    const std::size_t done = snapshot_.restore(target_, drawings), steady = snapshot_.steady(drawings);
    for (std::size_t i = done; i < drawings.size(); ++i) {
        // SDL may hold drawing commands back in a batch, so the surface is complete only after the
        // flush. If that fails the snapshot is left out and drawing goes on.
        if (i == steady && steady > done && SDL_RenderFlush(renderer_) == 0)
            snapshot_.take(target_, drawings, steady);
        draw(i);
    }
    // When all drawings are steady the loop ends before `i` reaches `steady`, so the snapshot is
    // taken here.
    if (steady == drawings.size() && steady > done && SDL_RenderFlush(renderer_) == 0)
        snapshot_.take(target_, drawings, steady);
    // The list is moved away, so this has to stay the last use of it.
    snapshot_.endFrame(std::move(drawings));
}

void SceneRenderer::drawSprite(const GameObject& o, const WorldView& view, const std::string& label) {
    // The pointer is not tested: callers have to know that the object has a sprite.
    const Sprite& s = *o.getComponent<Sprite>();
    if (s.color.a <= 0) return; // a clear sprite only marks a place
    Affine m = o.transform().localToWorld();
    if (!onScreen(m, view, s)) return;
    const std::array<SDL_FPoint, 4> corners = spriteCorners(o, s, view);
    // Most of a scene stands upright: those take the renderer's rectangle paths, far cheaper than
    // triangles in the software renderer.
    const bool upright = o.transform().rotation() == 0;
    const SDL_FRect box = spriteBox(corners);
    if (!s.picture.empty()) {
        SDL_Color tint = toSdl(s.color);
        Vec3 scale = o.transform().lossyScale();
        int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
        // Three ways are tried in turn: blending into the surface, a texture, and finally a flat
        // box with a label.
        if (upright && blendPictureInto(o, s.picture, box, tint, flip)) return;
        if (SDL_Texture* t = pictures_.texture(s.picture, box.w, box.h)) {
            // The corners already carry the mirroring, so the turned quad takes no flip.
            if (!upright) {
                texturedQuad(renderer_, t, corners, tint);
                return;
            }
            // The modulation stays on a texture after use, so it is set before each copy;
            // otherwise one object's tint would show on the next.
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t, tint.a);
            copyPicture(renderer_, t, box, 0, flip);
            return;
        }
    }
    Color c = s.color.clamped();
    // Without a picture the box is filled at 60 percent of the colour and outlined in the full
    // colour, so its edge stays visible.
    SDL_Color fill = toSdl({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a});
    if (upright) {
        fills_.fill(box, fill);
        outlineRect(renderer_, box, toSdl(c), 1);
    } else {
        fillQuad(renderer_, corners, fill);
        outlinePolygon(renderer_, corners, toSdl(c));
    }
    const Vec2 lo = s.lowerCorner(), hi = s.upperCorner();
    worldLabel(label, project(m, view, (lo.x + hi.x) / 2, (lo.y + hi.y) / 2), view.height);
}

// True means that nothing is left to draw, false that the caller has to use a texture.
bool SceneRenderer::blendPictureInto(const GameObject& o, const std::string& name, const SDL_FRect& box,
                                     SDL_Color tint, int flip) {
    // With no opacity there is nothing to blend, which counts as done whether or not there is a
    // surface.
    if (tint.a == 0) return true;
    if (!target_) return false;
    auto placed = pictures_.scaled(name, box, flip, o.serial());
    if (!placed) return false;
    // A placement without a picture has nothing to show and counts as done. Otherwise the
    // renderer's waiting commands are flushed first: executed later, they would paint older
    // drawings over these pixels.
    return !placed->picture || (SDL_RenderFlush(renderer_) == 0 &&
                                blendPicture(target_, *placed->picture, placed->x, placed->y, tint));
}

void SceneRenderer::drawFigure(const GameObject& o, const WorldView& view, const std::string& label) {
    // A standing figure two units high centred on the object, its face on the side of the object's +x
    // axis: a negative horizontal scale turns it to the left, as it mirrors the hero's picture.
    Affine m = o.transform().localToWorld();
    // The bounds reach to the tip of the nose at x = 0.62 and just past the label at y = 1.25.
    if (!onScreen(m, view, -0.62f, -1.0f, 0.62f, 1.3f)) return;
    const SDL_Color body{96, 140, 190, 235}, head{222, 200, 170, 245}, nose{250, 120, 60, 255};
    const std::array torso{project(m, view, -0.35f, 0.5f), project(m, view, 0.35f, 0.5f),
                           project(m, view, 0.35f, -1.0f), project(m, view, -0.35f, -1.0f)};
    if (o.transform().rotation() == 0)
        fillRect(renderer_,
                 {std::min(torso[0].x, torso[2].x), std::min(torso[0].y, torso[2].y),
                  std::abs(torso[2].x - torso[0].x), std::abs(torso[2].y - torso[0].y)},
                 body);
    else
        fillQuad(renderer_, torso, body);
    std::array<SDL_FPoint, 20> ring;
    // Twenty points make an ellipse around (0, 0.72). Its top is at 0.72 + 0.28 = 1.0, which with
    // the feet at -1.0 gives the two units of height.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        float a = float(i) / float(ring.size()) * 6.2831853f;
        ring[i] = project(m, view, 0.3f * std::cos(a), 0.72f + 0.28f * std::sin(a));
    }
    fillPolygon(renderer_, ring, head);
    const std::array pointer{project(m, view, 0.22f, 0.86f), project(m, view, 0.62f, 0.72f),
                             project(m, view, 0.22f, 0.58f)};
    fillPolygon(renderer_, pointer, nose);
    worldLabel(label, project(m, view, 0, 1.25f), view.height);
}

// The nearest canvas decides whether an element shows and in what order, while the outermost one
// sets the scale, so nested canvases share one mapping.
std::vector<SceneRenderer::CanvasItem> SceneRenderer::canvasItems(const Game& game, float width,
                                                                  float height) {
    struct Item {
        CanvasItem item;
        int order;
    };
    std::vector<Item> items;
    for (const auto& o : game.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const Canvas* nearest = canvasOf(*o);
        if (!nearest || !nearest->enabled()) continue;
        items.push_back(
            {{o.get(), CanvasMapping::fit(rootCanvas(nearest)->referenceResolution, width, height)},
             nearest->sortingOrder});
    }
    // The sort has to be stable: elements of equal order keep the order of the game's object list.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    std::vector<CanvasItem> out;
    out.reserve(items.size());
    for (const Item& it : items)
        out.push_back(it.item);
    return out;
}

// A wrong no only costs some drawing, but a wrong yes would leave old pixels on the screen, so
// every doubtful case answers false.
bool SceneRenderer::coversOutput(const CanvasItem& item, const InputMarks& marks, int width, int height) {
    const GameObject& o = *item.object;
    const Image* image = enabledComponent<Image>(o);
    if (!image || o.transform().rotation() != 0 || toSdl(image->color.clamped()).a != 255) return false;
    const GameObject* control = controlOf(o);
    // The other looks may tint the image half clear or change its picture, so only a plain one is
    // considered.
    if (controlLook(control, marks) != ControlLook::Plain) return false;
    const SDL_FRect rect = elementRect(o, item.mapping);
    if (rect.x > 0 || rect.y > 0 || rect.x + rect.w < float(width) || rect.y + rect.h < float(height))
        return false;
    const std::string picture = control ? statePicture(*control, image->picture) : image->picture;
    if (picture.empty()) return true; // an opaque fill
    Vec3 s = o.transform().lossyScale();
    const int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // Only the scaled picture tells whether it is opaque. Without a target surface there is none
    // to ask, and a pictured element then does not count as a cover.
    auto placed = target_ ? pictures_.scaled(picture, rect, flip, o.serial()) : std::nullopt;
    // The picture sits at whole pixels and may fall a row or column short of `rect`, so its own
    // extent is tested as well.
    return placed && placed->picture && placed->picture->opaque && placed->x <= 0 && placed->y <= 0 &&
           placed->x + placed->picture->width >= width && placed->y + placed->picture->height >= height;
}

// Draws the image first, then the slider, the text and the focus border, each over the one before,
// as one object may have them all.
void SceneRenderer::drawElement(const GameObject& o, const CanvasMapping& mapping, const InputMarks& marks) {
    Vec3 s = o.transform().lossyScale();
    const SDL_FRect rect = elementRect(o, mapping);
    // Degrees about the axis facing the viewer, counter-clockwise as the player sees it.
    double angle = -double(o.transform().rotation());
    int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const GameObject* control = controlOf(o);
    const ControlLook look = controlLook(control, marks);
    Color tint = lookTint(look);

    const Image* image = enabledComponent<Image>(o);
    if (image) {
        const std::string picture = control ? statePicture(*control, image->picture) : image->picture;
        Color colour = image->color.clamped();
        SDL_Color c = toSdl(colour * tint);
        // A held control shows its pressed picture ("ui/pause_pressed") where it has one.
        std::string shown = picture;
        // The pressed picture shows the state by itself, so the darkening tint is dropped. With
        // "ui/pause" held and no such picture, the normal one is drawn with the tint.
        if (!shown.empty() && look == ControlLook::Pressed && pictures_.has(shown + "_pressed")) {
            shown += "_pressed";
            c = toSdl(colour);
        }
        // A hovered picture brightens through the renderer's additive blend.
        const bool blended = !shown.empty() && angle == 0 && look != ControlLook::Hovered &&
                             blendPictureInto(o, shown, rect, c, flip);
        SDL_Texture* t = blended || shown.empty() ? nullptr : pictures_.texture(shown, rect.w, rect.h);
        // With no texture to brighten, the colour of the flat fill is lifted instead.
        if (!blended && !t && look == ControlLook::Hovered) c = toSdl(lighter(colour));
        if (blended) {
        } else if (t) {
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            copyPicture(renderer_, t, rect, angle, flip);
            // Under the mouse the picture itself brightens, its clear parts staying clear.
            if (look == ControlLook::Hovered) {
                // The second copy adds a quarter of the picture to itself: at full alpha 255 / 4
                // gives 63, so a channel of 200 gains about 49.
                SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
                SDL_GetTextureBlendMode(t, &blend);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
                SDL_SetTextureAlphaMod(t, Uint8(c.a / 4));
                copyPicture(renderer_, t, rect, angle, flip);
                // The texture is used again later, so its blend mode has to be put back or its
                // next copy would be additive too.
                SDL_SetTextureBlendMode(t, blend);
            }
        } else if (angle == 0) {
            fills_.fill(rect, c);
        } else {
            SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
            // Rectangle fills cannot turn, so the corners are turned by hand. At 90 degrees the
            // corner (-w/2, -h/2) goes to (h/2, -w/2), clockwise on a screen whose y points down,
            // which is also how SDL turns a picture.
            double a = angle * 3.14159265358979 / 180;
            float cs = float(std::cos(a)), sn = float(std::sin(a));
            // The corners in the order fillQuad takes them.
            constexpr std::array hx{-1.0f, 1.0f, 1.0f, -1.0f}, hy{-1.0f, -1.0f, 1.0f, 1.0f};
            std::array<SDL_FPoint, hx.size()> q;
            for (std::size_t i = 0; i < q.size(); ++i) {
                float x = hx[i] * rect.w / 2, y = hy[i] * rect.h / 2;
                q[i] = {centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
            }
            fillQuad(renderer_, q, c);
        }
        if (!shown.empty() && !blended && !t) {
            // A named picture that is not there: mark the place and say what belongs in it.
            outlineRect(renderer_, rect, SDL_Color{255, 255, 255, Uint8(c.a / 2)}, 1);
            // A box 60 high gets 12 pixel text, and the clamp keeps it between 9 and 18.
            int pixels = std::clamp(int(rect.h / 5), 9, 18);
            text_.draw(o.name(), {"", pixels, 0}, {rect.x + 3, rect.y + 2, rect.w - 6, rect.h - 4},
                       SDL_Color{255, 255, 255, Uint8(c.a * 3 / 4)});
        }
    }
    // An image on the same object takes the place of the slider's track.
    if (enabledComponent<Slider>(o)) drawSlider(o, rect, tint, image != nullptr);
    if (const Text* text = enabledComponent<Text>(o)) {
        // The text follows the vertical scale only: size 32 at a mapping of 0.5 gives 16 pixels,
        // and a wider object does not stretch it. Horizontal mirroring is passed on separately.
        int pixels = int(std::lround(float(text->fontSize) * mapping.scale * std::abs(s.y)));
        text_.draw(text->text, {text->font, pixels, text->alignment}, rect,
                   toSdl(text->color.clamped() * tint), angle, s.x < 0);
    }
    // The border comes last so nothing of the element covers it, and it stays at least 2 pixels
    // wide on small outputs.
    if (&o == marks.focused)
        outlineRect(renderer_, rect, toSdl(kFocusColor), std::max(2.0f, mapping.scale * 4));
}

void SceneRenderer::drawSlider(const GameObject& o, const SDL_FRect& rect, Color tint, bool hasImage) {
    const Slider& s = *o.getComponent<Slider>();
    float span = s.maxValue - s.minValue;
    // An empty range puts the knob at the start and avoids a division by zero. From 0 to 10, a
    // value of 2.5 gives 0.25, or 50 pixels along a track 200 wide. A reversed range works too, as
    // both signs cancel.
    float f = span != 0 ? std::clamp((s.value() - s.minValue) / span, 0.0f, 1.0f) : 0;
    float trackH = std::max(2.0f, rect.h * 0.3f);
    SDL_FRect track{rect.x, rect.y + (rect.h - trackH) / 2, rect.w, trackH};
    // Only the track is left out for an image; the filled part and the knob are drawn in both
    // cases.
    if (!hasImage) fills_.fill(track, toSdl(Color{0.2f, 0.2f, 0.24f, 0.9f} * tint));
    fillRect(renderer_, {track.x, track.y, track.w * f, track.h},
             toSdl(Color{0.85f, 0.85f, 0.92f, 1} * tint));
    SDL_FPoint knob{rect.x + rect.w * f, rect.y + rect.h / 2};
    float radius = std::max(3.0f, rect.h * 0.45f);
    // A dark disc 1.5 pixels larger goes under the knob and remains as its rim, so the order of
    // the two matters.
    fillCircle(renderer_, knob, radius + 1.5f, toSdl(Color{0.1f, 0.1f, 0.12f, 0.9f} * tint));
    fillCircle(renderer_, knob, radius, toSdl(Color{1, 1, 1, 1} * tint));
}

void SceneRenderer::drawGuiLabels(float height) {
    // Only the text size follows the output, 20 pixels at a height of 720; the boxes are used as
    // the game gave them.
    int pixels = std::clamp(int(height / 36), 12, 40);
    for (const auto& l : gui_.labels()) {
        SDL_FRect box{l.x, l.y, l.width, l.height};
        text_.draw(l.text, {"", pixels, 0, true}, box, SDL_Color{255, 255, 255, 255});
    }
}

} // namespace umbra::sdl
