/*
 * Lets callers act on an object that may already be gone. Each action locks the weak pointer and
 * either forwards to the object or logs a warning with the label.
 */
#include "engine/core/Refs.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace umbra {

ObjectRef::ObjectRef(GameObject* obj) {
    if (obj) {
        obj_ = obj->weak_from_this();
        // The path is copied now because it cannot be asked for later; renewed parenting does not
        // update it.
        label_ = obj->path();
    }
}

GameObject* ObjectRef::get() const {
    // The temporary shared_ptr ends here, so the returned pointer does not keep the object alive.
    return obj_.lock().get();
}

void ObjectRef::missing(const char* what) const {
    log().warn(
        fmt::format("{} skipped: the object {} is gone", what, label_.empty() ? "(none set)" : label_));
}

void ObjectRef::setActive(bool on) const {
    if (auto* o = get())
        o->setActive(on);
    else
        missing(on ? "show" : "hide");
}

void ObjectRef::setPosition(Vec3 p) const {
    if (auto* o = get())
        o->transform().setPosition(p);
    else
        missing("move");
}

void ObjectRef::setLocalScale(Vec3 s) const {
    if (auto* o = get())
        o->transform().setLocalScale(s);
    else
        missing("scale");
}

bool ObjectRef::activeSelf() const {
    auto* o = get();
    return o && o->activeSelf();
}

} // namespace umbra
