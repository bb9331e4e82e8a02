#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace umbra {

class Game;
class GameObject;

// Pointer input on the screen-space canvases: hit testing and the bindings it fires. Every finger
// (and the mouse) is a pointer of its own id, with its own pressed element and drag; a single-pointer
// caller leaves the id at 0. Events are queued and handled, in arrival order, in the input phase of the
// next frame.
class UiSystem {
public:
    explicit UiSystem(Game& game) : game_(game) {}

    void pointerDown(Vec2 at, int pointer = 0);
    void pointerMove(Vec2 at, int pointer = 0);
    void pointerUp(Vec2 at, int pointer = 0);
    // Every pointer lets go where it last was, as a lift that taps nothing: holds end, drags end, no
    // button clicks (the window lost focus).
    void cancelAll();
    void dispatch();

    // The topmost active element under the point that takes touches, and the object that handles
    // them (the element itself or the nearest parent with a button, slider, trigger or pointer script).
    GameObject* hit(Vec2 at) const;
    GameObject* handlerAt(Vec2 at) const;
    static GameObject* handlerOf(GameObject* element);
    // The centre of an object's rectangle in canvas pixels.
    static Vec2 centre(const GameObject& obj);
    // Whether any pointer holds an element.
    bool pointerHeld() const { return !pressed_.empty(); }

private:
    enum class Kind { Down, Move, Up, CancelAll };
    struct Event {
        Kind kind;
        Vec2 at;
        int pointer;
    };
    struct Pressed {
        int pointer;
        std::weak_ptr<GameObject> element;
        Vec2 last;
        bool dragging = false;
    };
    void down(int pointer, Vec2 at);
    void move(int pointer, Vec2 at);
    void up(int pointer, Vec2 at, bool tap);
    Pressed* pressedBy(int pointer);

    Game& game_;
    std::vector<Event> queue_;
    // The pointers that hold an element, in the order they went down.
    std::vector<Pressed> pressed_;
};

} // namespace umbra
