#pragma once

namespace umbra {

class GameObject;
class Game;
struct ClassInfo;

// Anything attached to an object: engine components (texts, bodies, sources) and game scripts.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Game& game() const;
    const ClassInfo* classInfo() const { return class_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active with all its parents.
    bool isActiveAndEnabled() const;

    // The object became effectively active or inactive (its own flag or a parent's changed, or it was
    // created active). Called in hierarchy order.
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // The object is about to be removed (destroyed or unloaded with its scene).
    virtual void onRemoved() {}

private:
    friend class GameObject;
    friend class SceneLoader;
    friend class Registry;
    GameObject* owner_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
};

} // namespace umbra
