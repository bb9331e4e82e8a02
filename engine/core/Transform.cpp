/*
 * Turns local position, rotation and scale into world values and back. Nothing is cached: each
 * world query walks the parent chain, so a moved parent shows at once. Setters raise only their
 * own version_, not that of objects below.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace umbra {

Affine Affine::operator*(const Affine& o) const {
    // The product applies o first and then this one, which is why parents are multiplied on the
    // left.
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
}

Vec3 Affine::apply(Vec3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // Avoids dividing by zero when a scale axis is 0; the inverse then holds very large numbers.
    if (det == 0) det = 1e-12f;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // With scale 2 and tx 10, ia is 0.5 and the new tx is -5, so world x 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
}
void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    ++version_;
}

Affine Transform::localMatrix() const {
    double r = double(localRotation_) * std::numbers::pi / 180.0;
    float cs = float(std::cos(r)), sn = float(std::sin(r));
    // The pairs are the images of the x and y axes: 90 degrees with scale (2, 3) gives about (0,
    // 2) and (-3, 0). The z scale is not used.
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
            localPosition_.x,   localPosition_.y,   localPosition_.z};
}

Affine Transform::localToWorld() const {
    Affine m = localMatrix();
    for (const GameObject* p = owner_->parent(); p; p = p->parent())
        m = p->transform().localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const GameObject* p = owner_->parent();
    // Uses the parent's matrix only, as an object's own rotation and scale do not move its origin.
    return p ? p->transform().localToWorld().apply(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const GameObject* p = owner_->parent();
    setLocalPosition(p ? p->transform().localToWorld().inverse().apply(world) : world);
}

float Transform::rotation() const {
    float r = localRotation_;
    for (const GameObject* p = owner_->parent(); p; p = p->parent())
        r += p->transform().localRotation_;
    // Angles are summed without wrapping, so 350 under 20 gives 370.
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale_.x;
        s.y *= p->transform().localScale_.y;
        s.z *= p->transform().localScale_.z;
    }
    // A product per axis that ignores rotation, so it cannot express the skew of a turned child
    // under uneven scale.
    return s;
}

} // namespace umbra
