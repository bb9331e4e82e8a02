#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace umbra {

// The scene's physics settings, on any object of the scene. Canvas worlds have no gravity.
class PhysicsWorld : public Component {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    Vec2 gravity = kDefaultGravity;

    void onActivated() override;
    void onRemoved() override;
};

} // namespace umbra
