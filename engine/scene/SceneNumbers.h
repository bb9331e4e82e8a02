#pragma once

// The numbers a scene file may hold. A number the parser accepts can still be one the game cannot
// use: 99999999999 for an int field, 1e308 for a float (infinite once stored), a position that the
// physics engine asserts on or that the renderer turns into an overflowing pixel. Each is refused
// with the file, the object and the field, through the loader's own error.

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace umbra {

class GameObject;
class LoadContext;

// Bounds, far beyond every shipped scene (positions and sizes reach a few thousand, scales a few).
inline constexpr double kMaxSceneNumber = 1e6; // any float field
inline constexpr double kMaxSceneExtent = 1e5; // positions and sizes, in world units or canvas pixels
inline constexpr double kMaxSceneScale = 1e3;  // a transform's scale
inline constexpr int kMaxObjectDepth = 64;     // levels of children below a root

// The value of an int field: an integer that fits an int.
int sceneInt(const nlohmann::json& v, std::string_view field, LoadContext& ctx);
// The value of a float field: a number with |v| <= limit.
float sceneFloat(const nlohmann::json& v, std::string_view field, LoadContext& ctx,
                 double limit = kMaxSceneNumber);
// Refuses a child of `parent` that would sit deeper than kMaxObjectDepth.
void checkObjectDepth(const GameObject* parent, LoadContext& ctx);

} // namespace umbra
