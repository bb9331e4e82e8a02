/*
 * Validates the box a scene gave and puts it into or takes it out of the physics as the component
 * switches on and off.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"

#include <cmath>
#include <fmt/format.h>

namespace umbra {

std::string BoxCollider2D::problem() const {
    // Negated so that a NaN, which fails every comparison, is refused too; an infinite size passes
    // on to the next check.
    if (!(size.x > 0 && size.y > 0)) return fmt::format("size [{}, {}] must be positive", size.x, size.y);
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(offset.x) ||
        !std::isfinite(offset.y))
        return "size and offset must be finite numbers";
    return {};
}

void BoxCollider2D::onActivated() {
    game().physics().join(*this);
}
void BoxCollider2D::onDeactivated() {
    game().physics().leave(*this, PhysicsSystem::Leaving::Deactivated);
}
void BoxCollider2D::onRemoved() {
    game().physics().leave(*this, PhysicsSystem::Leaving::Removed);
}

} // namespace umbra
