#include "engine/animation/Timeline.h"
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

// A one-second loop with an event at its start and one half-way, played for 3.2 s at steps that divide
// a second, steps that do not, and steps longer than a pass: the events fire once a pass and the
// playhead ends at the same place.
TEST(Timeline, ALoopFiresItsEventsOnEveryPassAndKeepsItsOvershoot) {
    struct Case {
        double step;
        int frames;
    };
    const Case cases[] = {{1.0 / 30, 96}, {1.0 / 60, 192}, {1.0 / 120, 384}, {0.4, 8}, {1.6, 2}};
    for (const auto& c : cases) {
        ProbeGame g;
        g.load(R"({"objects": [
            {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
            {"name": "Cycle", "components": [{"type": "Timeline", "duration": 1, "loop": true, "events": [
                {"at": 0, "call": {"target": "/T", "call": "Probe.Count", "arg": 0}},
                {"at": 0.5, "call": {"target": "/T", "call": "Probe.Count", "arg": 5}}]}]}]})");
        g.frames(1 + c.frames, c.step); // the first frame plays time 0
        auto passes = [](const char* entry) {
            return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
        };
        EXPECT_EQ(passes("t.Count0"), 4) << "step " << c.step;
        EXPECT_EQ(passes("t.Count5"), 3) << "step " << c.step;
        EXPECT_NEAR(g.game.findPath("/Cycle")->getComponent<Timeline>()->time(), 0.2, 1e-6)
            << "step " << c.step;
    }
}

TEST(Timeline, ALoopStoppedByItsOwnEventStaysStopped) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Cycle", "components": [{"type": "Timeline", "duration": 0.5, "loop": true, "events": [
            {"at": 0, "call": {"target": "/T", "call": "Probe.Count", "arg": 0}}, {"at": 0.5, "hide": "/Cycle"}]}]}]})");
    g.frames(1, 0.1);
    g.frames(1, 3.0);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "t.Count0"), 1);
    EXPECT_FALSE(g.game.findPath("/Cycle")->activeSelf());
}

} // namespace umbra::test
