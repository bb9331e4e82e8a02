#pragma once

#include "engine/animation/Animated.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Refs.h"

namespace umbra {

// An orthographic camera: it shows `orthographicSize` world units from its centre to the top edge.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color background{0, 0, 0, 1};
};

// A follow camera: keeps its target inside the dead zone, easing it back within the soft zone.
// Zone sizes are fractions of the screen, as the scenes give them.
class FollowCamera : public Component, public Animated {
public:
    ObjectRef follow;
    float orthographicSize = 5;
    float deadZoneWidth = 0.1f;
    float deadZoneHeight = 0.1f;
    float softZoneWidth = 0.8f;
    float aspect = 16.0f / 9.0f;

    void advance(double seconds) override;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;
};

// The post-processing switch of a camera object.
class PostProcessLayer : public Component {};

// Marks a camera object that carries a post-processing volume.
class PostProcessVolume : public Component {
public:
    float weight = 1;
};

} // namespace umbra
