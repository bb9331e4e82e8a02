/*
 * Holds the velocity in the component until PhysicsSystem gives it a Box2D body, then reads and
 * writes the body's own, converting between world units and metres.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/Game.h"
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>
#include <cmath>
#include <fmt/format.h>

namespace umbra {

std::optional<BodyType> parseBodyType(std::string_view name) {
    if (name == "static") return BodyType::Static;
    if (name == "kinematic") return BodyType::Kinematic;
    if (name == "dynamic") return BodyType::Dynamic;
    return std::nullopt;
}

std::string Body2D::problem() const {
    if (!parseBodyType(bodyType))
        return fmt::format("bodyType \"{}\" is not static, kinematic or dynamic", bodyType);
    if (!std::isfinite(gravityScale)) return "gravityScale must be a finite number";
    return {};
}

Vec2 Body2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * unitsPerMetre_, v.y * unitsPerMetre_};
}

void Body2D::setVelocity(Vec2 v) {
    if (!body_) {
        // PhysicsSystem::join sets body_ and unitsPerMetre_ first, then passes this held value
        // through here again: 250 canvas pixels per second at 100 per unit become 2.5.
        velocity_ = v;
        return;
    }
    body_->SetLinearVelocity({v.x / unitsPerMetre_, v.y / unitsPerMetre_});
}

void Body2D::SetVelocityX(float x) {
    setVelocity({x, velocity().y});
}

void Body2D::SetVelocityY(float y) {
    setVelocity({velocity().x, y});
}

void Body2D::onActivated() {
    game().physics().join(*this);
}
void Body2D::onDeactivated() {
    // Leaving also zeroes the held velocity, so a body switched on again starts at rest unless one
    // is set meanwhile.
    game().physics().leave(*this, PhysicsSystem::Leaving::Deactivated);
}
void Body2D::onRemoved() {
    game().physics().leave(*this, PhysicsSystem::Leaving::Removed);
}

} // namespace umbra
