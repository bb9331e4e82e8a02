#pragma once

#include "engine/core/Arg.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace umbra {

class Registry;
struct ClassInfo;
struct MethodInfo;

// A call's argument as written, before the method says what it takes: a bare number (or word) or a
// quoted string.
struct WrittenArg {
    std::string text;
    bool quoted = false;
};

// A public method found by its "Class.Method" name, with the argument in the method's own type.
struct ResolvedCall {
    const ClassInfo* cls = nullptr;
    const MethodInfo* method = nullptr;
    Arg arg;
};

// Why a call cannot be made; the caller adds where it was written (file and field, or line).
class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a float method may be named without its argument: a slider's binding passes the new value
// when it fires, a scenario line has nobody to pass one.
enum class MissingArg { Refused, FloatFromCaller };

// The one resolver of the calls that scene bindings and scenario `call` lines name: the class and its
// public (bindable) method by name, an int argument as a whole number within 32 bits, a float as a
// finite number within the float range, a string as a quoted one. Throws CallError.
ResolvedCall resolveCall(const Registry& registry, std::string_view call,
                         const std::optional<WrittenArg>& arg, MissingArg missing);

} // namespace umbra
