/*
 * Checks when awake, start, update and routines run as objects are loaded, shown, hidden and
 * destroyed. Each test loads a small scene into a fresh ProbeGame, steps frames and reads the
 * shared journal. Many checks depend on whether a frame has run between two changes, so the frame
 * counts are part of what is tested.
 */
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {
long count(const std::string& entry) {
    return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
}
// A missing entry gives the journal's size, so an entry that never came sorts after all that did.
std::size_t indexOf(const std::string& entry) {
    return std::size_t(std::find(Probe::journal.begin(), Probe::journal.end(), entry) -
                       Probe::journal.begin());
}
} // namespace

// No frame is stepped: loading alone runs these hooks. Awake follows the file, a before early,
// while start follows the order value, where early's -10 comes first.
TEST(Lifecycle, CreationStepsRunBeforeAnyStartAndStartsFollowExecutionOrder) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
        {"name": "E", "components": [{"type": "EarlyProbe", "label": "early"}]}]})");
    std::vector<std::string> want = {"a.awake", "early.awake", "early.start", "a.start"};
    EXPECT_EQ(Probe::journal, want);
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstFrameStepAlsoForAnObjectShownLater) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "Shower", "components": [{"type": "Probe", "label": "shower", "other": "/Late"}]},
        {"name": "Late", "active": false, "components": [{"type": "Probe", "label": "late"}]}]})");
    g.frames(2);
    EXPECT_EQ(count("late.start"), 0);
    EXPECT_EQ(count("late.update"), 0);
    g.script("/Shower").Show();
    g.frames(1);
    EXPECT_EQ(count("late.awake"), 1);
    EXPECT_EQ(count("late.start"), 1);
    EXPECT_LT(indexOf("late.start"), indexOf("late.update"));
    // Hiding and showing again must not start the script a second time.
    g.script("/Shower").Hide();
    g.frames(1);
    g.script("/Shower").Show();
    g.frames(2);
    EXPECT_EQ(count("late.start"), 1);
}

TEST(Lifecycle, PendingStartOfAnObjectHiddenAgainWaitsUntilItIsShown) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "Shower", "components": [{"type": "Probe", "label": "shower", "other": "/Late"}]},
        {"name": "Late", "active": false, "components": [{"type": "Probe", "label": "late"}]}]})");
    auto& shower = g.script("/Shower");
    shower.Show();
    // Shown and hidden with no frame between, so the start is still due when the frames run.
    shower.Hide();
    g.frames(3);
    EXPECT_EQ(count("late.start"), 0);
    shower.Show();
    g.frames(1);
    EXPECT_EQ(count("late.start"), 1);
}

TEST(Lifecycle, AChildOfAnInactiveParentDoesNotStart) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "P", "active": false, "children": [
        {"name": "C", "components": [{"type": "Probe", "label": "child"}]}]}]})");
    g.frames(1);
    EXPECT_EQ(count("child.start"), 0);
    // Activating the parent is enough, as the child itself was never inactive.
    g.game.findPath("/P")->setActive(true);
    g.frames(1);
    EXPECT_EQ(count("child.start"), 1);
}

TEST(Lifecycle, DestroyedObjectIsGoneAtTheEndOfTheFrameAndReferencesActAsNone) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "Holder", "components": [{"type": "Probe", "other": "/Doomed"}]},
        {"name": "Doomed", "children": [{"name": "Child"}]}]})");
    auto& holder = g.script("/Holder");
    g.game.destroy(*g.game.findPath("/Doomed"));
    // Destruction waits for the end of the frame, so the reference still holds here.
    EXPECT_TRUE(holder.other);
    g.frames(1);
    EXPECT_FALSE(holder.other);
    EXPECT_EQ(g.game.findPath("/Doomed/Child"), nullptr);
    holder.Hide(); // skipped with a log line, no crash
    EXPECT_TRUE(log().contains("hide skipped: the object /Doomed is gone"));
}

TEST(Lifecycle, RoutinesEndWhenTheirObjectIsDeactivated) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    auto& p = g.script("/A");
    int ticks = 0;
    // The counter is a parameter and not a capture: the lambda object dies with this statement,
    // while the coroutine keeps its parameters for as long as it runs.
    p.startRoutine([](int& t) -> Routine {
        while (true) {
            ++t;
            co_await NextFrame{};
        }
    }(ticks));
    g.frames(3);
    // Three frames give four ticks, because the first pass runs without waiting for a frame.
    EXPECT_EQ(ticks, 4);
    // Off and on again with no frame between: the routine has ended, not paused, so the count
    // stays at 4.
    g.game.findPath("/A")->setActive(false);
    g.game.findPath("/A")->setActive(true);
    g.frames(3);
    EXPECT_EQ(ticks, 4);
}

} // namespace umbra::test
