#pragma once

#include <string>
#include <variant>

namespace umbra {

// The optional argument of a binding, a delayed call or a scenario `call`.
using Arg = std::variant<std::monostate, int, float, std::string>;

enum class ArgKind { None, Int, Float, String };

inline ArgKind kindOf(const Arg& a) {
    return static_cast<ArgKind>(a.index());
}
const char* argKindName(ArgKind k);
std::string describeArg(const Arg& a);

} // namespace umbra
