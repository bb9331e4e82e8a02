/*
 * Drives a ProbeGame frame by frame to check delayed script calls and scene switching. Tests load
 * objects or start a scene, queue work with invoke or loadScene, advance frames, then read the
 * probes' call counts, the shared Probe::journal or the log. Delays and scene switches take effect
 * as frames run, so an expectation depends on how many ran before it.
 */
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

TEST(DelayedCalls, PausedTimeStretchesADelayAThousandfold) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    auto& p = g.script("/A");
    // Delays count scaled time: at this scale 2.4 s needs 2400 s of frames, and 2399 s plus 61
    // frames lands just past it.
    g.game.setTimeScale(0.001);
    p.invoke("Ping", 2.4);
    // 2399 s of real time at 1/60 s steps: not yet.
    g.frames(2399 * 60);
    EXPECT_EQ(p.calls, 0);
    g.frames(61);
    EXPECT_EQ(p.calls, 1);
}

TEST(DelayedCalls, ADelayFallsOnTheFrameAPersonWouldExpect) {
    for (int fps : {30, 60, 120}) {
        ProbeGame g;
        g.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
        auto& p = g.script("/A");
        p.invoke("Ping", 2.4);
        // Gives 72, 144 and 288 frames; the call must come on exactly that frame although sums of
        // 1.0 / fps are inexact.
        int frames = int(2.4 * fps);
        g.frames(frames - 1, 1.0 / fps);
        EXPECT_EQ(p.calls, 0) << fps;
        g.frames(1, 1.0 / fps);
        EXPECT_EQ(p.calls, 1) << fps;
    }
}

TEST(DelayedCalls, RunEarliestFirstTiesInOrderAndAlsoOnInactiveObjects) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]},
                           {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
    g.script("/A").invoke("Ping", 0.5);
    g.script("/B").invoke("Ping", 0.2);
    // Due at the same time as B's call but queued later, so it runs after it.
    g.script("/A").invoke("Ping", 0.2);
    g.game.findPath("/B")->setActive(false);
    Probe::journal.clear();
    g.frames(60);
    std::vector<std::string> pings;
    std::copy_if(Probe::journal.begin(), Probe::journal.end(), std::back_inserter(pings),
                 [](const std::string& s) { return s.ends_with(".Ping"); });
    EXPECT_EQ(pings, (std::vector<std::string>{"b.Ping", "a.Ping", "a.Ping"}));
}

TEST(DelayedCalls, UnknownMethodIsLoggedNotFatalAndDelayedOnlyMethodsAreNotBindable) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    g.script("/A").invoke("NoSuchMethod", 0.1);
    EXPECT_TRUE(log().contains("delayed call of unknown method Probe.NoSuchMethod"));
    // Naming such a method in a binding fails the whole load, whereas an unknown delayed call is
    // merely logged.
    EXPECT_THROW(g.load(R"({"objects": [{"name": "E", "components": [{"type": "EarlyProbe"},
        {"type": "Button", "onClick": [{"target": "/E", "call": "EarlyProbe.Ping"}]}]}]})"),
                 SceneError);
}

TEST(SceneLoads, DropPendingCallsOfDestroyedObjectsButNotOfSurvivingOnes) {
    ProbeGame g;
    g.game.startScene(0);
    auto& keeper = g.script("/Keeper");
    auto& local = g.script("/Local");
    keeper.invoke("Ping", 1.0);
    local.invoke("Ping", 1.0);
    // At half speed the 1 s delay takes about 120 frames, within the 150 below.
    g.game.setTimeScale(0.5);
    g.game.loadScene(1);
    g.frames(1);
    EXPECT_EQ(g.game.currentSceneIndex(), 1);
    EXPECT_EQ(g.game.findPath("/Local"), nullptr);
    Probe::journal.clear();
    g.frames(150);
    // The keeper reference outlives the load with its object; local's object is gone, so its
    // silence is read from the journal.
    EXPECT_EQ(keeper.calls, 1);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "local.Ping"), 0);
    EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.5);
}

TEST(SceneLoads, TheLastRequestOfAFrameWinsAndAMissingIndexKeepsTheScene) {
    ProbeGame g;
    g.game.startScene(0);
    g.game.loadScene(1);
    g.game.loadScene(0);
    // A rejected index does not replace the pending request for scene 0.
    g.game.loadScene(7);
    EXPECT_TRUE(log().contains("scene 7 is not in the build list"));
    g.frames(1);
    EXPECT_EQ(g.game.currentSceneIndex(), 0);
    EXPECT_NE(g.game.findPath("/Local"), nullptr);
}

TEST(SceneLoads, ABrokenSceneFileLeavesPlayInTheCurrentScene) {
    ProbeGame g;
    g.game.startScene(1);
    g.game.loadScene(2);
    g.frames(1);
    EXPECT_EQ(g.game.currentSceneIndex(), 1);
    EXPECT_NE(g.game.findPath("/B"), nullptr);
    EXPECT_TRUE(log().contains("broken.json"));
}

} // namespace umbra::test
