/*
 * Carries out scene bindings when they fire, either by switching the target on or off or by
 * calling a method on one of its components. The target and component are looked up at each
 * firing, as either may be gone by then. A binding that cannot run is logged and skipped, and the
 * rest of its list still fires.
 */
#include "engine/core/Binding.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <fmt/format.h>

namespace umbra {

std::string Binding::describe() const {
    if (setActive) return fmt::format("{} GameObject.SetActive({})", target.label(), *setActive);
    return fmt::format("{} {}.{}({})", target.label(), cls ? cls->name : "?", method ? method->name : "?",
                       describeArg(arg));
}

void Binding::fire(const Arg& value) const {
    // Tests whether a value is present, not what it is: a stored false still means a hide.
    if (setActive) {
        target.setActive(*setActive);
        return;
    }
    GameObject* obj = target.get();
    if (!obj || !cls || !method) {
        log().warn(fmt::format("binding skipped: {} is gone", describe()));
        return;
    }
    Component* c = obj->getComponent(*cls);
    if (!c) {
        log().warn(fmt::format("binding skipped: {} has no {}", target.label(), cls->name));
        return;
    }
    if (method->arg == ArgKind::None) {
        method->call(*c, {});
    } else if (kindOf(arg) == method->arg) {
        // The fixed argument wins over the passed value: with 0.5 fixed, a slider at 0.8 still
        // sends 0.5.
        method->call(*c, arg);
    } else if (method->arg == ArgKind::Float && kindOf(value) == ArgKind::Float) {
        method->call(*c, value);
    } else {
        log().error(
            fmt::format("binding {} needs an argument of type {}", describe(), argKindName(method->arg)));
    }
}

void fireAll(const Bindings& bindings, const Arg& value) {
    for (const auto& b : bindings)
        b.fire(value);
}

} // namespace umbra
