#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace umbra {

// A box around the object's position, solid or a trigger area. Size and offset are in the object's
// local units (scaled with it). Switching the component off takes the box out of its world, which
// ends its contacts with leave events. An object with colliders and no Body2D is a static body.
class BoxCollider2D : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;

    // What is wrong with the values a scene gave, or an empty string.
    std::string problem() const;

    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;
};

} // namespace umbra
