/*
 * Links objects into a tree and passes activity changes down it. An object counts as active only
 * while its own flag and those of all its ancestors are set, so setActive compares the state of
 * the whole chain before and after the change. Components hear of a change before the objects
 * below them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Registry.h"

#include <algorithm>

namespace umbra {

GameObject::GameObject(Game& game, std::string name, std::uint64_t serial)
    : game_(&game), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    // Sized once and filled from the end: linear in the path's length, however deep the object.
    std::size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent_)
        length += 1 + o->name_.size();
    // For BC under A the length is 2 + 3 = 5: BC goes in at 3, A at 1, and the slashes at 0 and 2
    // are left over from the fill.
    std::string p(length, '/');
    for (const GameObject* o = this; o; o = o->parent_) {
        length -= o->name_.size();
        p.replace(length, o->name_.size(), o->name_);
        --length;
    }
    return p;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    // Under an inactive ancestor both answers are false, so only the flag changes and no hook
    // runs.
    bool before = activeInHierarchy();
    active_ = on;
    bool after = activeInHierarchy();
    if (before != after) notifyActivity(after);
}

void GameObject::notifyActivity(bool nowActive) {
    for (auto& c : components_) {
        if (nowActive)
            c->onActivated();
        else
            c->onDeactivated();
    }
    // A child with its own flag off was inactive before and still is, so its whole subtree is
    // skipped.
    for (GameObject* child : children_)
        if (child->active_) child->notifyActivity(nowActive);
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    // Read before parent_ changes, because setPosition converts it through the new parent's
    // matrix. Local rotation and scale stay as they are, so their world values can change.
    Vec3 world = transform_.position();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->attachChild(this);
    transform_.setPosition(world);
}

void GameObject::attachChild(GameObject* child) {
    children_.push_back(child);
}

void GameObject::detachChild(GameObject* child) {
    std::erase(children_, child);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Component& GameObject::addComponent(std::unique_ptr<Component> c, const ClassInfo* info) {
    c->owner_ = this;
    if (info) c->class_ = info;
    components_.push_back(std::move(c));
    return *components_.back();
}

Component* GameObject::getComponent(const ClassInfo& info) const {
    for (const auto& c : components_)
        if (c->classInfo() == &info) return c.get();
    return nullptr;
}

} // namespace umbra
