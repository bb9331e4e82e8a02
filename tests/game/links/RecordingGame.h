#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "game/GameFiles.h"
#include "game/links/AndroidBridge.h"
#include "tests/game/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbra::test {

// A Java side that writes every call into a journal. Static fields answer their own names, so that
// the journal reads "#1.setAction(ACTION_SEND)". `failOn` makes that method throw, as Java does when
// no app takes an intent.
class RecordingBridge : public android::Bridge {
public:
    std::vector<std::string> journal;
    std::string failOn;

    android::JavaObject construct(std::string_view className,
                                  const std::vector<android::JavaValue>& args) override {
        android::JavaObject obj = next();
        record(fmt::format("new {}({}) -> {}", className, list(args), show(obj)), "new");
        return obj;
    }
    android::JavaValue getStatic(std::string_view className, std::string_view field) override {
        record(fmt::format("{}.{}", className, field), field);
        return std::string(field);
    }
    android::JavaValue call(const android::JavaObject& target, std::string_view method,
                            const std::vector<android::JavaValue>& args) override {
        record(fmt::format("{}.{}({})", show(target), method, list(args)), method);
        return std::monostate{};
    }
    android::JavaValue callStatic(std::string_view className, std::string_view method,
                                  const std::vector<android::JavaValue>& args) override {
        android::JavaObject obj = next();
        record(fmt::format("{}.{}({}) -> {}", className, method, list(args), show(obj)), method);
        return obj;
    }
    android::JavaObject hostActivity() override {
        record("activity", "hostActivity");
        return android::JavaObject(100);
    }

    // The calls on objects and the static calls, without the static field reads.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.find('(') != std::string::npos) out.push_back(line);
        return out;
    }

private:
    android::JavaObject next() { return android::JavaObject(++objects_); }
    void record(std::string line, std::string_view what) {
        journal.push_back(std::move(line));
        if (!failOn.empty() && what == failOn) throw android::BridgeError("java.lang.Exception: " + failOn);
    }
    static std::string show(const android::JavaValue& v) {
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* o = std::get_if<android::JavaObject>(&v)) return fmt::format("#{}", o->handle());
        return "void";
    }
    static std::string list(const std::vector<android::JavaValue>& args) {
        std::string out;
        for (const auto& a : args)
            out += (out.empty() ? "" : ", ") + show(a);
        return out;
    }
    std::uint64_t objects_ = 0;
};

// The desktop: records the addresses handed to the system; it has no Java bridge.
class RecordingPlatform : public Platform {
public:
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

// A device whose Java side records what the game asks of it.
class RecordingDevice : public RecordingPlatform, public android::BridgeProvider {
public:
    RecordingBridge bridge;
    bool device = true;
    bool onDevice() const override { return device; }
    android::Bridge& androidBridge() override { return bridge; }
};

// Episode two's own scenes on a recording platform.
template <class P = RecordingPlatform> struct RecordingGame : TestGame<P> {
    RecordingGame() : TestGame<P>(episodeBuildList(2)) {}
};

} // namespace umbra::test
