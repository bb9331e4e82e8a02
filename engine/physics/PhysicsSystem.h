#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace umbra {

class Game;
class GameObject;
class Body2D;
class BoxCollider2D;

// The 2D physics of the running game: one Box2D world for the scene and one for each screen-space
// canvas (in canvas pixels, y down, no gravity), so that a dragged picture never touches a world area.
//
// Trigger contacts are found by testing every trigger box against the boxes near it after each step,
// whatever the bodies' types: Box2D itself would only report pairs with an awake dynamic body, and
// the dragged pieces and animated marks are moved by scripts, not by the solver.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Game& game);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // One fixed step: transforms that scripts changed go to their bodies, every world steps, moved
    // bodies' positions go back to their transforms, then trigger leave and enter events go out.
    void step(float seconds);

    // Delivers one enter or leave to the scripts of both objects as if they had touched.
    void forceContact(GameObject& a, GameObject& b, bool enter);
    // Whether boxes of the two objects overlap where their bodies stood after the last step (same
    // world only).
    bool overlapping(const GameObject& a, const GameObject& b) const;

    // Gravity of the scene world.
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Velocity iterations and position iterations of every step, never varied, so that runs replay.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // Canvas worlds run in Box2D units of this many pixels, where Box2D's tolerances are tuned.
    static constexpr float kCanvasPixelsPerUnit = 100;

private:
    friend class Body2D;
    friend class BoxCollider2D;
    enum class Leaving { Deactivated, Removed };
    void join(Body2D& body);
    void leave(Body2D& body, Leaving how);
    void join(BoxCollider2D& collider);
    void leave(BoxCollider2D& collider, Leaving how);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace umbra
