#pragma once

#include "app/sdl/CanvasMapping.h"
#include "app/sdl/SceneRenderer.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace umbra {
class Game;
class GameObject;
} // namespace umbra

namespace umbra::sdl {

// The player's input, as the game takes it: every finger and the mouse are pointers of their own
// through the engine's hit testing to the bindings (pointer positions in canvas pixels, handled in the next
// frame's input phase); keys and game controllers press the on-screen buttons (ShortcutTags.h). Focus
// changes reach the game (which commits the store on a loss) and the scripts; closing the window quits
// the game.
class InputRouter {
public:
    explicit InputRouter(Game& game) : game_(game) {}

    // `windowWidth` x `windowHeight`: the window's size in the units of its mouse events.
    void handle(const SDL_Event& event, float windowWidth, float windowHeight);
    bool closeRequested() const { return close_; }
    // Whether F11 or Alt+Enter asked for fullscreen on or off since the last call.
    bool takeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }
    InputMarks marks() const;

    // The buttons that the focus moves over: touchable, showing, drawn and not covered at their
    // centre, in drawing order.
    std::vector<GameObject*> focusableButtons() const;

private:
    // A key (device -1, its scancode) or a controller's button, stick or trigger direction.
    struct Control {
        SDL_JoystickID device;
        int code;
        bool operator==(const Control&) const = default;
    };
    struct HeldKey {
        Control control;
        std::weak_ptr<GameObject> button;
    };

    // A finger or, with no finger id, the mouse: a pointer of the engine's own while it is down.
    using Source = std::optional<SDL_FingerID>;
    struct Pointer {
        Source source;
        int id;
        std::weak_ptr<GameObject> target;
    };

    struct GameControllerDeleter {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };

    void pointerDown(Source source, Vec2 screen);
    void pointerMove(Source source, Vec2 screen);
    void pointerUp(Source source, Vec2 screen);
    std::vector<Pointer>::iterator pointerOf(Source source);
    void keyDown(const SDL_KeyboardEvent& key);
    void controllerButton(const SDL_ControllerButtonEvent& button, bool down);
    void controllerAxis(const SDL_ControllerAxisEvent& axis);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID device);
    void holdWhile(Control control, bool held, GameObject* button);
    void press(Control control, GameObject* button);
    void release(Control control, bool click);
    void moveFocus(int step);
    bool focusable(const GameObject& o) const;
    GameObject* focusedButton() const;
    GameObject* tagged(std::string_view tag) const;
    std::vector<GameObject*> pressableWithTag(std::string_view tag) const;
    GameObject* pressableTagged(std::string_view tag) const;
    GameObject* closeOrPause() const;
    GameObject* confirm() const;
    void loseFocus();
    void quit();

    Game& game_;
    CanvasMapping mapping_;
    std::vector<Pointer> pointers_; // in the order they went down
    std::optional<Vec2> mouse_;     // where the mouse is, while it is in the window
    std::vector<HeldKey> held_;
    std::weak_ptr<GameObject> focus_;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, GameControllerDeleter>> controllers_;
    bool close_ = false;
    bool fullscreenToggle_ = false;
};

} // namespace umbra::sdl
