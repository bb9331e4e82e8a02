#include "game/links/AndroidBridge.h"

#include "engine/platform/Platform.h"

#include <fmt/format.h>

namespace umbra::android {

namespace {
// Being noreturn, it lets the methods below end without a return value.
[[noreturn]] void notOnDevice(std::string_view what) {
    throw BridgeError(fmt::format("not on a device: no Android bridge for {}", what));
}
} // namespace

JavaObject NotOnDevice::construct(std::string_view className, const std::vector<JavaValue>&) {
    notOnDevice(fmt::format("new {}", className));
}

JavaValue NotOnDevice::getStatic(std::string_view className, std::string_view field) {
    notOnDevice(fmt::format("{}.{}", className, field));
}

JavaValue NotOnDevice::call(const JavaObject&, std::string_view method, const std::vector<JavaValue>&) {
    notOnDevice(fmt::format("{}()", method));
}

JavaValue NotOnDevice::callStatic(std::string_view className, std::string_view method,
                                  const std::vector<JavaValue>&) {
    notOnDevice(fmt::format("{}.{}()", className, method));
}

JavaObject NotOnDevice::hostActivity() {
    notOnDevice("the host activity");
}

Bridge& bridgeOf(Platform& platform) {
    // BridgeProvider is a separate base beside Platform, so finding it takes a run-time
    // cross-cast.
    if (auto* provider = dynamic_cast<BridgeProvider*>(&platform)) return provider->androidBridge();
    // Holds no state, so one static object can serve every caller and the returned reference stays
    // valid.
    static NotOnDevice none;
    return none;
}

JavaObject asObject(const JavaValue& value, std::string_view what) {
    // A void result or a string fails here with the name of the call, before it can be used as an
    // object.
    if (const auto* obj = std::get_if<JavaObject>(&value)) return *obj;
    throw BridgeError(fmt::format("{} did not answer a Java object", what));
}

} // namespace umbra::android
