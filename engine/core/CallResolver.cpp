/*
 * Turns a written "Class.Method" and its optional argument into registry pointers and a typed
 * value, or throws a CallError that says what is wrong. resolveCall splits the name, finds the
 * class and then the method, and hands the argument to convert, which accepts it only in the form
 * the method's kind asks for. A successful result has non-null class and method pointers.
 */
#include "engine/core/CallResolver.h"

#include "engine/core/Registry.h"
#include "engine/core/WrittenNumber.h"

#include <fmt/format.h>

namespace umbra {

namespace {

std::string takes(const ClassInfo& cls, const MethodInfo& m) {
    switch (m.arg) {
    case ArgKind::Int:
        return fmt::format("{}.{} takes an int, a whole number from -2147483648 to 2147483647", cls.name,
                           m.name);
    case ArgKind::Float:
        return fmt::format("{}.{} takes a float, a finite number within the float range", cls.name, m.name);
    case ArgKind::String:
        return fmt::format("{}.{} takes a string in double quotes", cls.name, m.name);
    case ArgKind::None:
        break;
    }
    return fmt::format("{}.{} takes no argument", cls.name, m.name);
}

Arg convert(const ClassInfo& cls, const MethodInfo& m, const WrittenArg& a) {
    // Quoted text is never read as a number, so "5" in quotes is refused by an int method, and a
    // bare word is refused by a string method.
    const std::optional<double> read = a.quoted ? std::nullopt : readNumber(a.text);
    const bool number = read.has_value();
    const double n = read.value_or(0);
    // The range check must come before the cast, because casting a double outside the int range is
    // undefined.
    if (m.arg == ArgKind::Int && number && isWholeNumber(a.text) && fitsInt(n)) return int(n);
    if (m.arg == ArgKind::Float && number && fitsFloat(n)) return float(n);
    if (m.arg == ArgKind::String && a.quoted) return a.text;
    throw CallError(fmt::format("{}, not {}", takes(cls, m), a.quoted ? "\"" + a.text + "\"" : a.text));
}

} // namespace

ResolvedCall resolveCall(const Registry& registry, std::string_view call,
                         const std::optional<WrittenArg>& arg, MissingArg missing) {
    // The split is at the first dot, so "A.B.C" looks for method "B.C" in class "A".
    const auto dot = call.find('.');
    if (dot == std::string_view::npos) throw CallError(fmt::format("\"{}\" is not Class.Method", call));
    const ClassInfo* cls = registry.find(call.substr(0, dot));
    if (!cls) throw CallError(fmt::format("unknown class \"{}\"", call.substr(0, dot)));
    const MethodInfo* m = cls->method(call.substr(dot + 1));
    if (!m) throw CallError(fmt::format("{} has no method \"{}\"", cls->name, call.substr(dot + 1)));
    if (!m->bindable) throw CallError(fmt::format("{}.{} runs only as a delayed call", cls->name, m->name));
    ResolvedCall out{cls, m, {}};
    // An argument given to a method that takes none is an error, not ignored. A float method let
    // through without one leaves arg empty, which makes Binding::fire use the value passed to it.
    if (arg) {
        if (m->arg == ArgKind::None) throw CallError(takes(*cls, *m));
        out.arg = convert(*cls, *m, *arg);
    } else if (m->arg != ArgKind::None &&
               !(m->arg == ArgKind::Float && missing == MissingArg::FloatFromCaller)) {
        throw CallError(fmt::format("{}.{} needs an argument ({})", cls->name, m->name, argKindName(m->arg)));
    }
    return out;
}

} // namespace umbra
