#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace umbra {
class Platform;
}

// The game's reach into Java on an Android device: intents for sharing and rating go through it.
namespace umbra::android {

// A Java object that the bridge holds for the game.
class JavaObject {
public:
    explicit JavaObject(std::uint64_t handle) : handle_(handle) {}
    std::uint64_t handle() const { return handle_; }
    bool operator==(const JavaObject&) const = default;

private:
    std::uint64_t handle_;
};

// A value going to or coming from Java: nothing (a void result), a string, or an object.
using JavaValue = std::variant<std::monostate, std::string, JavaObject>;

// Any failure of a bridge call: no device, no such class, method or field, or a Java exception
// (no app on the device takes an intent).
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bridge {
public:
    virtual ~Bridge() = default;
    virtual JavaObject construct(std::string_view className, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue getStatic(std::string_view className, std::string_view field) = 0;
    virtual JavaValue call(const JavaObject& target, std::string_view method,
                           const std::vector<JavaValue>& args) = 0;
    virtual JavaValue callStatic(std::string_view className, std::string_view method,
                                 const std::vector<JavaValue>& args) = 0;
    // The activity the game runs in.
    virtual JavaObject hostActivity() = 0;
};

// The bridge of every run outside a device: each call throws BridgeError, so that callers take the
// same failure path as on a device without the store app.
class NotOnDevice final : public Bridge {
public:
    JavaObject construct(std::string_view className, const std::vector<JavaValue>& args) override;
    JavaValue getStatic(std::string_view className, std::string_view field) override;
    JavaValue call(const JavaObject& target, std::string_view method,
                   const std::vector<JavaValue>& args) override;
    JavaValue callStatic(std::string_view className, std::string_view method,
                         const std::vector<JavaValue>& args) override;
    JavaObject hostActivity() override;
};

// Implemented by the platforms that run on a device, next to Platform.
class BridgeProvider {
public:
    virtual ~BridgeProvider() = default;
    virtual Bridge& androidBridge() = 0;
};

// The platform's bridge when it has one, else a NotOnDevice bridge.
Bridge& bridgeOf(Platform& platform);

// The object a call answered; a BridgeError when it answered something else.
JavaObject asObject(const JavaValue& value, std::string_view what);

} // namespace umbra::android
