/*
 * Holds one node of the scene tree together with its components. Components belong to the node
 * through unique_ptr, while parent and child links are plain pointers that own nothing. Copying is
 * off, since the transform and the components point back at their one owner. Handles depend on
 * weak_from_this, so a node has to be held by a shared_ptr before anything makes a reference to
 * it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace umbra {

class Game;

// A scene object. Owned by the game's object list; everything else holds ObjectRef handles.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Game& game, std::string name, std::uint64_t serial);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Game& game() const { return *game_; }
    const std::string& name() const { return name_; }
    std::string path() const;
    std::uint64_t serial() const { return serial_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parenting keeps the world position.
    void setParent(GameObject* parent);
    GameObject* findChild(std::string_view name) const;

    Component& addComponent(std::unique_ptr<Component> c, const ClassInfo* info = nullptr);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Matches T and classes derived from it, and returns the first in order of adding, or null.
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Compares the address of the class information, so a component of a derived class does not
    // match its base here.
    Component* getComponent(const ClassInfo& info) const;

    bool survivesLoads() const { return survives_; }
    void setSurvivesLoads(bool on) { survives_ = on; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Game;
    friend class SceneLoader;
    void notifyActivity(bool nowActive);
    void attachChild(GameObject* child);
    void detachChild(GameObject* child);

    Game* game_;
    std::string name_;
    std::uint64_t serial_;
    // Built from *this before parent_, children_ and components_ are initialised, so its
    // constructor must not use them.
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool survives_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    // The defaulted destructor does not touch these links; they must be undone before an object is
    // freed.
    std::vector<GameObject*> children_;
    // Declared last, so components are destroyed first, while the name and transform still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace umbra
