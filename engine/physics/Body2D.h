#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

class b2Body;

namespace umbra {

enum class BodyType { Static, Kinematic, Dynamic };

// "static", "kinematic" or "dynamic"; nothing for any other name.
std::optional<BodyType> parseBodyType(std::string_view name);

// A rigid body for the object's box colliders. The fields are read when the body joins its world
// (its object becomes active); the velocity can be read and set at any time.
class Body2D : public Component {
public:
    std::string bodyType = "dynamic";
    float gravityScale = 1;
    bool fixedRotation = true;

    // World units per second (canvas pixels per second under a canvas).
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Bindable, so that a scene's timeline can drive a kinematic body (a moving platform): one axis
    // of the velocity, the other kept.
    void SetVelocityX(float x);
    void SetVelocityY(float y);

    // What is wrong with the values a scene gave, or an empty string.
    std::string problem() const;

    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    friend class PhysicsSystem;
    b2Body* body_ = nullptr;
    float unitsPerMetre_ = 1;
    // Held until the body joins its world.
    Vec2 velocity_{};
};

} // namespace umbra
