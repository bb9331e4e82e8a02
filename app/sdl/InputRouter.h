#pragma once

#include "app/sdl/CanvasMapping.h"
#include "app/sdl/SceneRenderer.h"

#include <SDL.h>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace umbra {
class Game;
class GameObject;
} // namespace umbra

namespace umbra::sdl {

// The player's input, as the game takes it: every finger and the mouse are pointers of their own
// through the engine's hit testing to the bindings (pointer positions in canvas pixels, handled in the next
// frame's input phase); keys press the tagged on-screen buttons (ShortcutTags.h). Focus changes reach the
// game (which commits the store on a loss) and the scripts; closing the window quits the game.
class InputRouter {
public:
    explicit InputRouter(Game& game) : game_(game) {}

    // `windowWidth` x `windowHeight`: the window's size in the units of its mouse events.
    void handle(const SDL_Event& event, float windowWidth, float windowHeight);
    bool closeRequested() const { return close_; }
    InputMarks marks() const;

private:
    struct HeldKey {
        SDL_Scancode key;
        std::weak_ptr<GameObject> button;
    };

    // A finger or, with no finger id, the mouse: a pointer of the engine's own while it is down.
    using Source = std::optional<SDL_FingerID>;
    struct Pointer {
        Source source;
        int id;
        std::weak_ptr<GameObject> target;
    };

    void pointerDown(Source source, Vec2 screen);
    void pointerMove(Source source, Vec2 screen);
    void pointerUp(Source source, Vec2 screen);
    std::vector<Pointer>::iterator pointerOf(Source source);
    void keyDown(const SDL_KeyboardEvent& key);
    void keyUp(const SDL_KeyboardEvent& key);
    void press(SDL_Scancode key, GameObject* button);
    void release(SDL_Scancode key, bool click);
    void moveFocus(int step);
    GameObject* focusedButton() const;
    GameObject* tagged(std::string_view tag) const;
    void loseFocus();
    void quit();

    Game& game_;
    CanvasMapping mapping_;
    std::vector<Pointer> pointers_; // in the order they went down
    std::vector<HeldKey> held_;
    std::weak_ptr<GameObject> focus_;
    bool close_ = false;
};

} // namespace umbra::sdl
