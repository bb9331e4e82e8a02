#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace umbra {

class Game;
class GameObject;

// Pointer input on the screen-space canvases: hit testing and the bindings it fires. Events are
// queued and handled in the input phase of the next frame.
class UiSystem {
public:
    explicit UiSystem(Game& game) : game_(game) {}

    void pointerDown(Vec2 at);
    void pointerMove(Vec2 at);
    void pointerUp(Vec2 at);
    void dispatch();

    // The topmost active element under the point that takes touches, and the object that handles
    // them (the element itself or the nearest parent with a button, slider, trigger or pointer script).
    GameObject* hit(Vec2 at) const;
    GameObject* handlerAt(Vec2 at) const;
    static GameObject* handlerOf(GameObject* element);
    // The centre of an object's rectangle in canvas pixels.
    static Vec2 centre(const GameObject& obj);
    bool pointerHeld() const { return pressed_.has_value(); }

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 at;
    };
    void down(Vec2 at);
    void move(Vec2 at);
    void up(Vec2 at);

    Game& game_;
    std::vector<Event> queue_;
    std::optional<std::weak_ptr<GameObject>> pressed_;
    Vec2 last_{};
    bool dragging_ = false;
};

} // namespace umbra
