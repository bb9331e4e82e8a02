#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

#include <string_view>
#include <type_traits>

namespace umbra {

class Gui;

struct PointerEvent {
    Vec2 position; // canvas pixels, origin upper left
    Vec2 delta;
};

// A game script. The game calls its hooks; no hook runs before its start step, which runs once, the
// first time its object is active.
class Script : public Component {
public:
    // Creation step: when the scene is instantiated (or when the object is first shown), before any
    // start step of the scene.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onGui(Gui& /*gui*/) {}

    // Pointer hooks reach scripts that say they take the pointer; the event hits the topmost element
    // under the pointer and goes to the nearest object upwards that takes it.
    virtual bool takesPointer() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    // Schedules one of this script's registered methods by name after `seconds` of scaled time.
    void invoke(std::string_view method, double seconds);
    void startRoutine(Routine r);

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    void onDeactivated() override;

private:
    friend class Game;
    bool awoken_ = false;
    bool started_ = false;
};

// A delayed call by the method's own name: UMBRA_INVOKE(GameOver, 2.5) in a script's methods,
// UMBRA_INVOKE_ON(hero, GameOver, 2.5) on another script; UMBRA_NAME_OF(GameOver) is the name alone.
// A misspelt or removed method does not compile, where a name in quotes would only log an error when
// the call comes due.
#define UMBRA_MEMBER_NAME_(Class, member)                                                                    \
    ((void)&std::remove_cvref_t<Class>::member, std::string_view(#member))
#define UMBRA_NAME_OF(member) UMBRA_MEMBER_NAME_(decltype(*this), member)
#define UMBRA_INVOKE(method, seconds) invoke(UMBRA_NAME_OF(method), seconds)
#define UMBRA_INVOKE_ON(script, method, seconds)                                                             \
    (script).invoke(UMBRA_MEMBER_NAME_(decltype(script), method), seconds)

} // namespace umbra
