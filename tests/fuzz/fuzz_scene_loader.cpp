// Any text through the scene loader on the game's full registry: it stages the objects or throws
// SceneError, nothing else. The staged objects are dropped unadopted: what the game's scripts do with
// a scene is theirs to check, the loader's part is never to half-load or crash on a file, and to
// hand over only transforms that the physics engine and the renderer can take.
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneNumbers.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// What the physics engine and the renderer are promised of every loaded transform.
void checkTransform(const umbra::Transform& t) {
    auto within = [](float v, double limit) { return std::isfinite(v) && std::fabs(double(v)) <= limit; };
    const umbra::Vec3 p = t.localPosition(), s = t.localScale();
    const umbra::Vec2 size = t.size();
    if (!within(p.x, umbra::kMaxSceneExtent) || !within(p.y, umbra::kMaxSceneExtent) ||
        !within(p.z, umbra::kMaxSceneExtent) || !within(size.x, umbra::kMaxSceneExtent) ||
        !within(size.y, umbra::kMaxSceneExtent) || !within(s.x, umbra::kMaxSceneScale) ||
        !within(s.y, umbra::kMaxSceneScale) || !within(s.z, umbra::kMaxSceneScale) ||
        !within(t.localRotation(), umbra::kMaxSceneNumber))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    umbra::log().setEcho(false);
    umbra::Store store{std::string(umbra::Store::kMemoryPath)};
    umbra::HeadlessPlatform platform;
    umbra::Game game(umbra::gameRegistry(), store, platform, umbra::episodeBuildList(2));
    try {
        for (const auto& object : umbra::SceneLoader(umbra::gameRegistry()).loadText(text, "fuzz.json", game))
            checkTransform(object->transform());
    } catch (const umbra::SceneError&) {
    }
    return 0;
}
