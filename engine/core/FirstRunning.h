#pragma once

#include "engine/core/Game.h"
#include "engine/core/GameObject.h"

namespace umbra {

// The first component of type C, in scene order, that is enabled on a live, active object: the camera
// the window draws with and the one a scenario asks about are found the same way.
template <class C> const C* firstRunning(const Game& game) {
    for (const auto& o : game.objects())
        if (auto* c = o->getComponent<C>(); c && c->enabled() && !o->destroyed() && o->activeInHierarchy())
            return c;
    return nullptr;
}

} // namespace umbra
