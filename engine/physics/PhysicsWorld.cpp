#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"

namespace umbra {

void PhysicsWorld::onActivated() {
    if (isActiveAndEnabled()) game().physics().setGravity(gravity);
}

// The next scene starts from the default unless it has settings of its own.
void PhysicsWorld::onRemoved() {
    game().physics().setGravity(kDefaultGravity);
}

} // namespace umbra
