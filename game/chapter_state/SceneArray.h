#pragma once

#include "engine/core/Script.h"

#include <cstddef>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// The scene-file name of `owner`'s field at `member`, from its class's description ("a list" when
// it is none of them).
std::string_view sceneFieldName(const Script& owner, const void* member);

// The name `owner`'s class is registered under ("script" when it has none), for log lines.
std::string_view className(const Script& owner);

// "Class.member" for log lines about one of `owner`'s members; UMBRA_LABEL(member) in its own methods.
std::string memberLabel(const Script& owner, std::string_view member);
#define UMBRA_LABEL(member) ::umbra::memberLabel(*this, UMBRA_NAME_OF(member))

// "NAME : VALUE", the debug line the scripts print for one of their described fields.
template <class T> std::string fieldLine(const Script& owner, const T& field) {
    return fmt::format("{} : {}", sceneFieldName(owner, &field), field);
}

// Logs that `owner`'s scene array at `list` (one of its described fields, named from its description)
// has `size` elements and no element `i`.
void reportMissingElement(const Script& owner, const void* list, std::size_t size, int i);

// "LIST needs N elements, has M" when one of `owner`'s scene arrays is shorter than `need`, else empty;
// the list named from the class's description.
std::string tooShort(const Script& owner, const void* list, std::size_t size, std::size_t need);
template <class T> std::string tooShort(const Script& owner, const std::vector<T>& list, std::size_t need) {
    return tooShort(owner, &list, list.size(), need);
}

// The same message when one of `owner`'s scene arrays does not have exactly `need` elements.
std::string wrongLength(const Script& owner, const void* list, std::size_t size, std::size_t need);
template <class T>
std::string wrongLength(const Script& owner, const std::vector<T>& list, std::size_t need) {
    return wrongLength(owner, &list, list.size(), need);
}

// Element i of one of a script's scene arrays, or nothing. A scene built with fewer elements than its
// script uses is a fault of the scene: the step is skipped with an error line naming the script and
// the array, and the calling method goes on.
template <class T> const T* sceneElement(const std::vector<T>& list, int i, const Script& owner) {
    if (i >= 0 && std::size_t(i) < list.size()) return &list[std::size_t(i)];
    reportMissingElement(owner, &list, list.size(), i);
    return nullptr;
}

} // namespace umbra
