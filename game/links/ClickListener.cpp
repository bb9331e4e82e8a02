/*
 * Looks a method name up in the script's class when listening begins and appends the resolved
 * binding to the button's clicks; a failed lookup is logged and leaves the button unchanged.
 */
#include "game/links/ClickListener.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <fmt/format.h>

namespace umbra {

void listenToClick(Script& script, const ComponentRef<Button>& button, std::string_view method) {
    const ClassInfo* cls = script.classInfo();
    std::string_view className = cls ? std::string_view(cls->name) : "script";
    if (!button) {
        log().warn(fmt::format("{} on {}: no button to listen to", className, script.gameObject().path()));
        return;
    }
    const MethodInfo* m = cls ? cls->method(method) : nullptr;
    if (!m) {
        log().error(fmt::format("{} has no registered method \"{}\"", className, method));
        return;
    }
    // Nothing checks for an equal entry, so listening twice with the same method adds two
    // bindings.
    button->onClick.push_back(Binding{ObjectRef(&script.gameObject()), cls, m, {}, std::nullopt});
}

} // namespace umbra
