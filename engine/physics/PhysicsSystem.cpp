#include "engine/physics/PhysicsSystem.h"

namespace umbra {

struct PhysicsSystem::Impl {};

PhysicsSystem::PhysicsSystem(Game&) : impl_(std::make_unique<Impl>()) {}
PhysicsSystem::~PhysicsSystem() = default;
void PhysicsSystem::step(float) {}
void PhysicsSystem::forceContact(GameObject&, GameObject&, bool) {}

} // namespace umbra
