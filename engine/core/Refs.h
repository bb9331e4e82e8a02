#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace umbra {

// A scene reference to an object. A reference to nothing, or to an object that has been destroyed,
// acts as none: show, hide and move are skipped with a log line and the caller goes on.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* obj); // NOLINT: references are assigned from objects everywhere
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::string& label() const { return label_; }

    void setActive(bool on) const;
    void show() const { setActive(true); }
    void hide() const { setActive(false); }
    void setPosition(Vec3 p) const;
    void setLocalScale(Vec3 s) const;
    bool activeSelf() const;

private:
    void missing(const char* what) const;
    std::weak_ptr<GameObject> obj_;
    std::string label_;
};

// A scene reference to a component of an object; none once the object is gone.
template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* c) { // NOLINT
        if (c) {
            obj_ = c->gameObject().weak_from_this();
            comp_ = c;
        }
    }
    T* get() const {
        auto o = obj_.lock();
        return o ? comp_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<GameObject> obj_;
    T* comp_ = nullptr;
};

} // namespace umbra
