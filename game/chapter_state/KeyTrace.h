#pragma once

#include "engine/core/Log.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

// A diagnostic line with a saved key's value; it carries no behaviour.
inline void traceKey(const SavedState& save, keys::IntKey key) {
    log().debug(fmt::format("{} : {}", key.name, save.get(key)));
}

inline void traceKey(const SavedState& save, keys::StringKey key) {
    log().debug(fmt::format("{} : {}", key.name, save.get(key)));
}

} // namespace umbra
