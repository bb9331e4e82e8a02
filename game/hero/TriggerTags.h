#pragma once

#include <string_view>

namespace umbra::trigger_tags {

// The hero's own body: the moving platforms and the warning tape compare it.
inline constexpr std::string_view Player = "Player";

} // namespace umbra::trigger_tags
