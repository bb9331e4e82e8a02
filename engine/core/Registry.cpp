/*
 * Looks up classes and their members by name and creates components from them. The lookups return
 * pointers into the stored lists, or null when nothing matches.
 */
#include "engine/core/Registry.h"

namespace umbra {

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const FieldInfo* ClassInfo::fieldAt(const Component& c, const void* member) const {
    // Fields hand out writable addresses; this only compares them.
    auto& owner = const_cast<Component&>(c);
    // Works by comparing addresses within this one component, so a member of another instance
    // gives null. The component must really be of this class, since address casts without a check.
    for (const auto& f : fields)
        if (f.address(owner) == member) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const CustomFieldLoader* ClassInfo::customField(std::string_view n) const {
    for (const auto& [key, loader] : custom)
        if (key == n) return &loader;
    return nullptr;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::create(const ClassInfo& info) const {
    auto c = info.create();
    // GameObject::getComponent compares this pointer, so it must be the registered entry and not a
    // copy.
    c->class_ = &info;
    return c;
}

} // namespace umbra
