/*
 * Turns call arguments and their kinds into text for messages.
 */
#include "engine/core/Arg.h"

#include <fmt/format.h>

namespace umbra {

const char* argKindName(ArgKind k) {
    switch (k) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::String:
        return "string";
    }
    return "?";
}

std::string describeArg(const Arg& a) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // No argument gives empty text, so the caller's brackets stay empty; a string gets
            // quotes, which tells the text "5" from the int 5.
            if constexpr (std::is_same_v<V, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<V, std::string>)
                return fmt::format("\"{}\"", v);
            else
                return fmt::format("{}", v);
        },
        a);
}

} // namespace umbra
