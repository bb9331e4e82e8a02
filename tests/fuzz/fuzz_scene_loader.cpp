// Any text through the scene loader on the game's full registry: it stages the objects or throws
// SceneError, nothing else. The staged objects are dropped unadopted: what the game's scripts do with
// a scene is theirs to check, the loader's part is never to half-load or crash on a file.
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    umbra::log().setEcho(false);
    umbra::Store store{std::string(umbra::Store::kMemoryPath)};
    umbra::HeadlessPlatform platform;
    umbra::Game game(umbra::gameRegistry(), store, platform, umbra::episodeBuildList(2));
    try {
        (void)umbra::SceneLoader(umbra::gameRegistry()).loadText(text, "fuzz.json", game);
    } catch (const umbra::SceneError&) {
    }
    return 0;
}
