#pragma once

#include "engine/core/Math.h"

namespace umbra {

class GameObject;

// 2D affine placement: x' = a*x + c*y + tx, y' = b*x + d*y + ty; depth is carried as an offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Affine operator*(const Affine& o) const;
    Vec3 apply(Vec3 p) const;
    Affine inverse() const;
};

// Position, scale and rotation (degrees about the axis facing the viewer) relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localScale() const { return localScale_; }
    float localRotation() const { return localRotation_; }
    void setLocalPosition(Vec3 p);
    void setLocalScale(Vec3 s);
    void setLocalRotation(float degrees);

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    Affine localToWorld() const;

    // Width and height of an interface element, in canvas pixels before scaling.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    // Counts every change of this transform; the physics sync compares it to know what scripts moved.
    unsigned version() const { return version_; }

private:
    Affine localMatrix() const;
    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    Vec2 size_{100, 100};
    unsigned version_ = 0;
};

} // namespace umbra
