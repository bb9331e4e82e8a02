#pragma once

#include "engine/core/Arg.h"
#include "engine/core/Refs.h"

#include <optional>
#include <vector>

namespace umbra {

struct ClassInfo;
struct MethodInfo;

// A scene binding: a button click, slider change, timeline signal or animation event that calls a
// public method of a script on a target object, with an optional fixed argument.
struct Binding {
    ObjectRef target;
    const ClassInfo* cls = nullptr;
    const MethodInfo* method = nullptr;
    Arg arg;
    // A binding of "GameObject.SetActive" shows or hides its target instead of calling a script.
    std::optional<bool> setActive;

    // Calls the method on the first component of `cls` on the target. `value` is passed when the
    // binding has no fixed argument and the method takes a float (a slider's new value).
    void fire(const Arg& value = {}) const;
    std::string describe() const;
};

using Bindings = std::vector<Binding>;

void fireAll(const Bindings& bindings, const Arg& value = {});

} // namespace umbra
