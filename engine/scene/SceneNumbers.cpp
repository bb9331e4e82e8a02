/*
 * Turns JSON numbers into the int and float values that scene fields hold, and limits how deep
 * objects nest. Each check reports through ctx.fail, and the conversions after it count on fail
 * not returning.
 */
#include "engine/scene/SceneNumbers.h"

#include "engine/core/GameObject.h"
#include "engine/scene/LoadContext.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace umbra {

int sceneInt(const nlohmann::json& v, std::string_view field, LoadContext& ctx) {
    if (!v.is_number_integer()) ctx.fail(field, "expected an integer");
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The parser keeps non-negative integers as unsigned, so they are compared unsigned:
    // 18446744073709551615 read as int64 would become -1 and pass.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > std::uint64_t(hi)
                               : v.get<std::int64_t>() < lo || v.get<std::int64_t>() > hi)
        ctx.fail(field, fmt::format("{} is out of range ({} to {})", v.dump(), lo, hi));
    return int(v.get<std::int64_t>());
}

float sceneFloat(const nlohmann::json& v, std::string_view field, LoadContext& ctx, double limit) {
    if (!v.is_number()) ctx.fail(field, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > limit)
        ctx.fail(field, fmt::format("{} is out of range (-{:g} to {:g})", v.dump(), limit, limit));
    return float(d);
}

void checkObjectDepth(const GameObject* parent, LoadContext& ctx) {
    int depth = 0;
    // Counts `parent` and its ancestors, which is the child's level below the root: 64 pass, the
    // 65th fails, and a null parent counts 0.
    for (const GameObject* p = parent; p != nullptr; p = p->parent()) {
        if (++depth > kMaxObjectDepth)
            ctx.fail("children", fmt::format("objects nest more than {} levels deep", kMaxObjectDepth));
    }
}

} // namespace umbra
