#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Refs.h"

namespace umbra {

// Shows or hides the object that carries a referenced component (a slider, a text, a slot button).
// A reference to nothing acts as an object reference to nothing does: skipped with a log line.
template <class C> void setObjectActive(const ComponentRef<C>& component, bool on) {
    if (C* c = component.get())
        c->gameObject().setActive(on);
    else
        log().warn(on ? "show skipped: the component is gone" : "hide skipped: the component is gone");
}

} // namespace umbra
