#pragma once

#include "engine/core/Arg.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Refs.h"
#include "engine/time/Routine.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace umbra {

class LoadContext;

enum class FieldKind { Int, Float, Bool, String, Vec2, Vec3, Color, Object, Component, BindingList };

struct FieldType {
    FieldKind kind = FieldKind::Int;
    bool array = false;
    // For component references: finds the component of the wanted type on an object.
    Component* (*findOn)(GameObject&) = nullptr;
    // Stores a found component into a ComponentRef field, or into element i of a list of them.
    void (*store)(void* field, Component* found) = nullptr;
    void (*resize)(void* list, std::size_t n) = nullptr;
    void (*storeAt)(void* list, std::size_t i, Component* found) = nullptr;
    // For scenario references: the object a ComponentRef field (or element i of a list) points at.
    GameObject* (*objectOf)(const void* field) = nullptr;
    GameObject* (*objectAt)(const void* list, std::size_t i) = nullptr;
    std::size_t (*length)(const void* list) = nullptr;
    std::type_index component = typeid(void);
};

// A field that scene files set; `address` gives the member inside a component of the class.
struct FieldInfo {
    std::string name;
    FieldType type;
    std::function<void*(Component&)> address;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Public methods can be bound in scenes and called by scenarios; the others run only as
    // delayed calls of their own script.
    bool bindable = true;
    std::function<void(Component&, const Arg&)> call;
};

// A scene-file key of an engine component whose value is richer than a plain field (clip tables,
// timeline tracks).
using CustomFieldLoader = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;

struct ClassInfo {
    std::string name;
    bool script = false;
    // Start steps of one scene run by this number, then file order.
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::pair<std::string, CustomFieldLoader>> custom;
    // Checks a loaded component beyond its field types (array lengths its rules need); returns the
    // problem, or an empty string.
    std::function<std::string(const Component&)> validate;
    // The tags its trigger hooks compare, from the same constants or table as the comparisons; a
    // scene's trigger area must carry a tag that one of its scripts publishes.
    std::vector<std::string> tags;

    const FieldInfo* field(std::string_view n) const;
    // The field of `c` (a component of this class) that lives at `member`, or null.
    const FieldInfo* fieldAt(const Component& c, const void* member) const;
    const MethodInfo* method(std::string_view n) const;
    const CustomFieldLoader* customField(std::string_view n) const;
};

template <class T> struct FieldTraits;
template <> struct FieldTraits<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldTraits<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldTraits<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldTraits<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldTraits<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <> struct FieldTraits<Bindings> { static constexpr FieldKind kind = FieldKind::BindingList; };

template <class M> FieldType fieldTypeOf() {
    FieldType t;
    t.kind = FieldTraits<M>::kind;
    return t;
}

template <class M> struct RefTraits { static constexpr bool isComponentRef = false; };
template <class C> struct RefTraits<ComponentRef<C>> {
    static constexpr bool isComponentRef = true;
    using Target = C;
};
template <class M> struct VectorTraits { static constexpr bool isVector = false; };
template <class E, class A> struct VectorTraits<std::vector<E, A>> {
    static constexpr bool isVector = true;
    using Elem = E;
};

template <class M> FieldType describeField() {
    if constexpr (VectorTraits<M>::isVector && !std::is_same_v<M, Bindings>) {
        FieldType t = describeField<typename VectorTraits<M>::Elem>();
        t.array = true;
        return t;
    } else if constexpr (RefTraits<M>::isComponentRef) {
        using C = typename RefTraits<M>::Target;
        FieldType t;
        t.kind = FieldKind::Component;
        t.component = typeid(C);
        t.findOn = [](GameObject& g) -> Component* { return g.getComponent<C>(); };
        t.store = [](void* f, Component* c) {
            *static_cast<ComponentRef<C>*>(f) = ComponentRef<C>(dynamic_cast<C*>(c));
        };
        t.resize = [](void* l, std::size_t n) { static_cast<std::vector<ComponentRef<C>>*>(l)->resize(n); };
        t.storeAt = [](void* l, std::size_t i, Component* c) {
            (*static_cast<std::vector<ComponentRef<C>>*>(l))[i] = ComponentRef<C>(dynamic_cast<C*>(c));
        };
        t.objectOf = [](const void* f) -> GameObject* {
            auto* c = static_cast<const ComponentRef<C>*>(f)->get();
            return c ? &c->gameObject() : nullptr;
        };
        t.objectAt = [](const void* l, std::size_t i) -> GameObject* {
            auto* c = (*static_cast<const std::vector<ComponentRef<C>>*>(l))[i].get();
            return c ? &c->gameObject() : nullptr;
        };
        t.length = [](const void* l) { return static_cast<const std::vector<ComponentRef<C>>*>(l)->size(); };
        return t;
    } else {
        return fieldTypeOf<M>();
    }
}

// A member as the describing macros below name it: its name as scene files write it, and a pick that
// gives the member pointer of the class being described.
template <class Pick> struct NamedMember {
    std::string_view name;
    Pick pick;
};
template <class Pick> NamedMember<Pick> namedMember(std::string_view name, Pick pick) {
    return {name, pick};
}

// In a class's `static void describe(ClassBuilder<Class>& b)`, beside its members:
//   b.UMBRA_FIELD(Level_Number).UMBRA_METHOD(NextLevel).UMBRA_DELAYED(GameOver);
// Each member is written once; its scene-file name is the member's own.
#define UMBRA_MEMBER_(member)                                                                                \
    ::umbra::namedMember(#member, [](auto* self) { return &std::remove_pointer_t<decltype(self)>::member; })
#define UMBRA_FIELD(member) field(UMBRA_MEMBER_(member))
#define UMBRA_METHOD(member) method(UMBRA_MEMBER_(member))
#define UMBRA_DELAYED(member) delayed(UMBRA_MEMBER_(member))
// In the list of classes: r.UMBRA_SCRIPT(Menu) registers Menu under its own name, as
// r.UMBRA_COMPONENT(Sprite) an engine component.
#define UMBRA_SCRIPT(cls) script<cls>(#cls)
#define UMBRA_COMPONENT(cls) component<cls>(#cls)

template <class T> class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    template <class Pick> ClassBuilder& field(NamedMember<Pick> m) {
        return field(std::string(m.name), m.pick(static_cast<T*>(nullptr)));
    }
    template <class Pick> ClassBuilder& method(NamedMember<Pick> m) {
        return method(std::string(m.name), m.pick(static_cast<T*>(nullptr)));
    }
    template <class Pick> ClassBuilder& delayed(NamedMember<Pick> m) {
        return delayed(std::string(m.name), m.pick(static_cast<T*>(nullptr)));
    }

    // A member of the class or of a base class it inherits from.
    template <class M, class Base>
    requires std::is_base_of_v<Base, T> ClassBuilder& field(std::string name, M Base::*inherited) {
        M T::*member = inherited;
        info_->fields.push_back({std::move(name), describeField<M>(),
                                 [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }
    ClassBuilder& method(std::string name, void (T::*m)()) { return add(std::move(name), m, true); }
    ClassBuilder& method(std::string name, void (T::*m)(int)) { return add(std::move(name), m, true); }
    ClassBuilder& method(std::string name, void (T::*m)(float)) { return add(std::move(name), m, true); }
    ClassBuilder& method(std::string name, void (T::*m)(const std::string&)) {
        return add(std::move(name), m, true);
    }
    ClassBuilder& method(std::string name, Routine (T::*m)()) { return add(std::move(name), m, true); }
    // Runs only as a delayed call of the script itself.
    ClassBuilder& delayed(std::string name, void (T::*m)()) { return add(std::move(name), m, false); }
    ClassBuilder& delayed(std::string name, Routine (T::*m)()) { return add(std::move(name), m, false); }
    ClassBuilder& order(int executionOrder) {
        info_->executionOrder = executionOrder;
        return *this;
    }
    ClassBuilder& validate(std::function<std::string(const T&)> check) {
        info_->validate = [check = std::move(check)](const Component& c) {
            return check(static_cast<const T&>(c));
        };
        return *this;
    }
    template <class Range> ClassBuilder& tags(const Range& compared) {
        for (const auto& tag : compared)
            info_->tags.emplace_back(tag);
        return *this;
    }
    ClassBuilder& tags(std::initializer_list<std::string_view> compared) {
        return tags<std::initializer_list<std::string_view>>(compared);
    }
    ClassBuilder& custom(std::string name, CustomFieldLoader loader) {
        info_->custom.emplace_back(std::move(name), std::move(loader));
        return *this;
    }

private:
    template <class F> ClassBuilder& add(std::string name, F m, bool bindable);
    ClassInfo* info_;
};

void startRoutineOn(Component& c, Routine r);

template <class T>
template <class F>
ClassBuilder<T>& ClassBuilder<T>::add(std::string name, F m, bool bindable) {
    MethodInfo mi;
    mi.name = std::move(name);
    mi.bindable = bindable;
    if constexpr (std::is_same_v<F, void (T::*)()>) {
        mi.call = [m](Component& c, const Arg&) { (static_cast<T&>(c).*m)(); };
    } else if constexpr (std::is_same_v<F, Routine (T::*)()>) {
        mi.call = [m](Component& c, const Arg&) { startRoutineOn(c, (static_cast<T&>(c).*m)()); };
    } else if constexpr (std::is_same_v<F, void (T::*)(int)>) {
        mi.arg = ArgKind::Int;
        mi.call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<int>(a)); };
    } else if constexpr (std::is_same_v<F, void (T::*)(float)>) {
        mi.arg = ArgKind::Float;
        mi.call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<float>(a)); };
    } else {
        mi.arg = ArgKind::String;
        mi.call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); };
    }
    info_->methods.push_back(std::move(mi));
    return *this;
}

// Every class that scene files, bindings, delayed calls and scenarios can name.
class Registry {
public:
    Registry() = default;
    // Classes hand out pointers to their entries; the registry stays where it was built.
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    template <class T> ClassBuilder<T> component(std::string name) { return add<T>(std::move(name), false); }
    // A script class; its own `describe` (when it has one) adds its fields and methods. A class that
    // only inherits a `describe` does not compile here: it must describe itself.
    template <class T> ClassBuilder<T> script(std::string name) {
        ClassBuilder<T> b = add<T>(std::move(name), true);
        if constexpr (requires { &T::describe; }) T::describe(b);
        return b;
    }

    const ClassInfo* find(std::string_view name) const;
    const std::deque<ClassInfo>& classes() const { return classes_; }

    // The product's layer names by index, as scene files name them; layer 0 is always "Default".
    void setLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    const std::vector<std::string>& layers() const { return layers_; }

    // Makes a component of the class, linked to its class information.
    std::unique_ptr<Component> create(const ClassInfo& info) const;

private:
    template <class T> ClassBuilder<T> add(std::string name, bool script) {
        if (byName_.count(name)) throw std::logic_error("class registered twice: " + name);
        ClassInfo& info = classes_.emplace_back();
        info.name = std::move(name);
        info.script = script;
        info.create = [] { return std::make_unique<T>(); };
        byName_.emplace(info.name, &info);
        return ClassBuilder<T>(info);
    }
    std::deque<ClassInfo> classes_;
    std::unordered_map<std::string_view, const ClassInfo*> byName_;
    std::vector<std::string> layers_{"Default"};
};

} // namespace umbra
