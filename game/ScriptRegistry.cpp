#include "game/ScriptRegistry.h"

#include "engine/core/Registry.h"
#include "engine/scene/EngineRegistry.h"

#include <mutex>

namespace umbra {

void registerGameScripts(Registry&) {}

const Registry& gameRegistry() {
    static Registry registry;
    static std::once_flag once;
    std::call_once(once, [] {
        registerEngineComponents(registry);
        registerGameScripts(registry);
    });
    return registry;
}

} // namespace umbra
