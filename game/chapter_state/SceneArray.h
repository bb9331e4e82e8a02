#pragma once

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <cstddef>
#include <fmt/format.h>
#include <string_view>
#include <vector>

namespace umbra {

// Element i of one of a script's scene arrays, or nothing. A scene built with fewer elements than its
// script uses is a fault of the scene: the step is skipped with an error line naming the script and
// the array, and the calling method goes on.
template <class T>
const T* sceneElement(const std::vector<T>& list, int i, const Script& owner, std::string_view array) {
    if (i >= 0 && std::size_t(i) < list.size()) return &list[std::size_t(i)];
    log().error(fmt::format("{} on {}: {} has {} elements, no element {}",
                            owner.classInfo() ? owner.classInfo()->name : "script", owner.gameObject().path(),
                            array, list.size(), i));
    return nullptr;
}

} // namespace umbra
