/*
 * Checks how a written call such as "Probe.Count" is matched to a registered method and its
 * argument converted, and the exact message when that fails. The tests use the probe registry
 * alone and need no game or scene. Failures go through error(), which turns the outcome into text
 * that can be compared.
 */
#include "engine/core/CallResolver.h"
#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

namespace umbra::test {
namespace {

// Gives the message of the CallError, or "resolved" when none was thrown; other exceptions escape
// and fail the test.
std::string error(std::string_view call, std::optional<WrittenArg> arg,
                  MissingArg missing = MissingArg::Refused) {
    try {
        resolveCall(probeRegistry(), call, arg, missing);
    } catch (const CallError& e) {
        return e.what();
    }
    return "resolved";
}

TEST(CallResolver, FindsThePublicMethodAndConvertsItsArgument) {
    ResolvedCall c =
        resolveCall(probeRegistry(), "Probe.Count", WrittenArg{"-7", false}, MissingArg::Refused);
    EXPECT_EQ(c.cls->name, "Probe");
    EXPECT_EQ(c.method->name, "Count");
    EXPECT_EQ(std::get<int>(c.arg), -7);
    EXPECT_EQ(error("Probe.Ping", std::nullopt), "resolved");
}

TEST(CallResolver, RefusesWhatNoBindingCouldCall) {
    struct Case {
        const char* call;
        std::optional<WrittenArg> arg;
        const char* message;
    };
    // A null message in the table stands for this text followed by the argument as written. Even
    // 1e3, whole in value, is refused.
    const std::string intRange =
        "Probe.Count takes an int, a whole number from -2147483648 to 2147483647, not ";
    const Case cases[] = {
        {"Probe", std::nullopt, R"("Probe" is not Class.Method)"},
        {"Nope.Ping", std::nullopt, R"(unknown class "Nope")"},
        {"Probe.Pong", std::nullopt, R"(Probe has no method "Pong")"},
        {"EarlyProbe.Ping", std::nullopt, "EarlyProbe.Ping runs only as a delayed call"},
        {"Probe.Ping", WrittenArg{"1", false}, "Probe.Ping takes no argument"},
        {"Probe.Count", std::nullopt, "Probe.Count needs an argument (int)"},
        {"Probe.Count", WrittenArg{"99999999999", false}, nullptr},
        {"Probe.Count", WrittenArg{"2.5", false}, nullptr},
        {"Probe.Count", WrittenArg{"1e3", false}, nullptr},
        {"Probe.Count", WrittenArg{"true", false}, nullptr},
    };
    for (const auto& c : cases) {
        std::string want = c.message ? c.message : intRange + c.arg->text;
        EXPECT_EQ(error(c.call, c.arg), want) << c.call;
    }
    // The flag marks a quoted argument: "3" is refused although its digits would fit an int, and
    // the message keeps the quotes.
    EXPECT_EQ(error("Probe.Count", WrittenArg{"3", true}), intRange + "\"3\"");
}

} // namespace
} // namespace umbra::test
