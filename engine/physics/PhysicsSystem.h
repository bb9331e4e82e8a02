#pragma once

#include <memory>

namespace umbra {

class Game;
class GameObject;

// The 2D physics of the running scene: one world for the scene, one per screen-space canvas.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Game& game);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // One fixed step: transforms that scripts changed go to their bodies, every world steps, bodies'
    // positions come back, then trigger enter and leave events go out.
    void step(float seconds);
    // Delivers one enter or leave to both objects' scripts as if they had touched (scenarios).
    void forceContact(GameObject& a, GameObject& b, bool enter);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace umbra
