/*
 * Works out how a control looks from its components and the player's input. controlOf leads from a
 * drawn element to its control, and controlLook ranks that control's states, taking null for an
 * element without one. statePicture follows the control's bindings to a hero's script and picks
 * the picture's suffix by the pace it reads there.
 */
#include "app/sdl/ControlState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <string_view>

namespace umbra::sdl {

namespace {

bool isControl(const GameObject& o) {
    return o.getComponent<Button>() || o.getComponent<EventTrigger>() || o.getComponent<Slider>();
}

// Whether the hero a run button drives runs now: every hero's pace field says so, 2 and above running.
bool running(const Bindings& bindings) {
    // The first binding that leads to a readable pace decides; those without a live target or
    // script are passed over.
    for (const Binding& b : bindings) {
        if (!b.cls || !b.method || b.method->name != "RunningEnable") continue;
        GameObject* hero = b.target.get();
        Component* script = hero ? hero->getComponent(*b.cls) : nullptr;
        const FieldInfo* pace = b.cls->field("RunningNumber");
        // The cast below reads one plain int, so other kinds and arrays must be skipped first.
        if (!script || !pace || pace->type.kind != FieldKind::Int || pace->type.array) continue;
        return *static_cast<const int*>(pace->address(*script)) >= 2;
    }
    return false;
}

} // namespace

const GameObject* controlOf(const GameObject& element) {
    if (isControl(element)) return &element;
    // Looks one level up only: an element nested deeper in a control gets null.
    if (const GameObject* parent = element.parent(); parent && isControl(*parent)) return parent;
    return nullptr;
}

ControlLook controlLook(const GameObject* control, const InputMarks& marks) {
    if (!control) return ControlLook::Plain;
    // Tested before the input marks, so a disabled button keeps its look even while held or
    // hovered.
    if (auto* b = control->getComponent<Button>(); b && (!b->interactable || !b->enabled()))
        return ControlLook::Disabled;
    if (std::find(marks.pressed.begin(), marks.pressed.end(), control) != marks.pressed.end())
        return ControlLook::Pressed;
    if (control == marks.hovered) return ControlLook::Hovered;
    return ControlLook::Plain;
}

std::string statePicture(const GameObject& control, const std::string& picture) {
    constexpr std::string_view kOff = "_off";
    if (picture.size() <= kOff.size() || !picture.ends_with(kOff)) return picture;
    bool on = false;
    if (auto* b = control.getComponent<Button>()) on = running(b->onClick);
    if (auto* t = control.getComponent<EventTrigger>()) on = on || running(t->pointerDown);
    // While running, "run_off" keeps its first 3 characters and becomes "run_on".
    return on ? picture.substr(0, picture.size() - kOff.size()) + "_on" : picture;
}

} // namespace umbra::sdl
