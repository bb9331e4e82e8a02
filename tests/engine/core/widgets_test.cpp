/*
 * Exercises UI widgets, skeleton and timeline animation, and audio sources through small scenes
 * written as inline JSON. Input comes from setters on a component, from pointer calls on the UI
 * system, or from showing and hiding objects. Scene bindings turn the resulting events into Probe
 * calls, which the tests count in the shared journal; other results are read from the components
 * and objects themselves. Time moves only through g.frames, so timed expectations follow from
 * frame counts.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {
// Counts exact matches of "label.Entry" since the journal was last cleared, so a later expectation
// in a test includes the earlier hits.
long count(const std::string& entry) {
    return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
}
} // namespace

TEST(Widgets, ASliderSetFromCodeFiresItsBindingsOnlyOnAChange) {
    ProbeGame g;
    g.load(R"({"objects": [{"name": "S", "components": [{"type": "Probe", "label": "s"},
        {"type": "Slider", "value": 0.5, "onValueChanged": [{"target": "/S", "call": "Probe.Ping"}]}]}]})");
    auto* slider = g.game.findPath("/S")->getComponent<Slider>();
    // Equal to the loaded value, so nothing fires. Afterwards 0.8 fires once, 3.0 becomes 1 and
    // fires again, and 1.0 is no change: two in all.
    slider->setValue(0.5f);
    EXPECT_EQ(count("s.Ping"), 0);
    slider->setValue(0.8f);
    slider->setValue(3.0f); // clamped to 1
    slider->setValue(1.0f);
    EXPECT_EQ(count("s.Ping"), 2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST(Widgets, TouchesGoToTheTopmostElementAndNotThroughAPanel) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Under", "position": [500, 500], "size": [200, 200],
             "components": [{"type": "Button", "onClick": [{"target": "/T", "call": "Probe.Count", "arg": 1}]}]},
            {"name": "Panel", "position": [500, 500], "size": [100, 100], "components": [{"type": "Image"}]},
            {"name": "Off", "position": [800, 500], "size": [100, 100],
             "components": [{"type": "Button", "interactable": false, "onClick": [{"target": "/T", "call": "Probe.Count", "arg": 2}]}]}]}]})");
    auto click = [&](Vec2 at) {
        g.game.ui().pointerDown(at);
        g.game.ui().pointerUp(at);
        g.frames(1);
    };
    // Boxes are centred on their positions: Under spans x 400 to 600, Panel 450 to 550 and Off 750
    // to 850. At 500 the later sibling Panel takes the touch, at 420 only the button is there.
    click({500, 500}); // the panel image covers the button's middle
    click({420, 500}); // the edge of the button sticks out
    click({800, 500}); // not interactable
    EXPECT_EQ(count("t.Count1"), 1);
    EXPECT_EQ(count("t.Count2"), 0);
    // Once hidden, the panel no longer blocks the same point.
    g.game.findPath("/Canvas/Panel")->setActive(false);
    click({500, 500});
    EXPECT_EQ(count("t.Count1"), 2);
}

TEST(Widgets, AButtonCanShowAndHideObjectsWithoutAScript) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "Panel", "active": false},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Open", "position": [100, 100], "size": [100, 100], "components": [{"type": "Button", "onClick": [
                {"target": "/Panel", "call": "GameObject.SetActive", "arg": true},
                {"target": "/Canvas/Open", "call": "GameObject.SetActive", "arg": false}]}]}]}]})");
    // The second binding hides the very button whose click is being handled, and both must still
    // take effect.
    g.game.ui().pointerDown({100, 100});
    g.game.ui().pointerUp({100, 100});
    g.frames(1);
    EXPECT_TRUE(g.game.findPath("/Panel")->activeSelf());
    EXPECT_FALSE(g.game.findPath("/Canvas/Open")->activeSelf());
}

TEST(Widgets, HoldButtonsFireDownAndUpBindings) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Right", "position": [100, 900], "size": [150, 150], "components": [{"type": "EventTrigger",
              "pointerDown": [{"target": "/T", "call": "Probe.Count", "arg": 1}],
              "pointerUp": [{"target": "/T", "call": "Probe.Count", "arg": 0}]}]}]}]})");
    g.game.ui().pointerDown({100, 900});
    // Holding for ten frames must not repeat the down binding, and the up binding waits for the
    // release.
    g.frames(10);
    EXPECT_EQ(count("t.Count1"), 1);
    EXPECT_EQ(count("t.Count0"), 0);
    g.game.ui().pointerUp({100, 900});
    g.frames(1);
    EXPECT_EQ(count("t.Count0"), 1);
}

TEST(Animation, QueuedClipFollowsTheEndOfALoopAndTimelinesPlayFromZeroOnShow) {
    ProbeGame g;
    g.load(R"({"objects": [
        {"name": "Hero", "components": [{"type": "SkeletonAnimation", "clips": {"idle": 1.0, "walk": 0.5}, "startClip": "idle"}]},
        {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Shown", "active": false},
        {"name": "Movie", "active": false, "components": [{"type": "Timeline", "duration": 2, "events": [
            {"at": 1.0, "show": "/Shown"}, {"at": 0.5, "call": {"target": "/T", "call": "Probe.Count", "arg": 5}}]}]}]})");
    auto* anim = g.game.findPath("/Hero")->getComponent<SkeletonAnimation>();
    g.frames(30);
    // Queued half way through the 1 s idle loop, so walk waits for the loop to end; 31 more frames
    // go just past it.
    anim->addAnimation("walk", true);
    EXPECT_EQ(anim->currentClip(), "idle");
    EXPECT_TRUE(anim->isPlayingOrQueued("walk"));
    g.frames(31);
    EXPECT_EQ(anim->currentClip(), "walk");
    // Replaces the current clip at once and leaves no walk behind in the queue.
    anim->setAnimation("idle", false);
    EXPECT_FALSE(anim->isPlayingOrQueued("walk"));

    // The timeline counts from this moment, although 61 frames have already run: 40 frames reach
    // 0.67 s, past the 0.5 s call but short of the 1.0 s show, and 25 more reach 1.08 s. The scene
    // lists the later event first, so the order comes from the times.
    g.game.findPath("/Movie")->setActive(true);
    g.frames(40);
    EXPECT_EQ(count("t.Count5"), 1);
    EXPECT_FALSE(g.game.findPath("/Shown")->activeSelf());
    g.frames(25);
    EXPECT_TRUE(g.game.findPath("/Shown")->activeSelf());
}

TEST(Audio, PlayOnEnableRestartsOnEveryShowAndNotWhileOn) {
    ProbeGame g;
    g.load(
        R"({"objects": [{"name": "Music", "active": false, "components": [{"type": "AudioSource", "playOnEnable": true}]}]})");
    GameObject* music = g.game.findPath("/Music");
    auto* src = music->getComponent<AudioSource>();
    EXPECT_FALSE(src->isPlaying());
    music->setActive(true);
    EXPECT_TRUE(src->isPlaying());
    // The source is already on, so this must not start it a second time.
    src->setEnabled(true);
    EXPECT_EQ(src->plays(), 1u);
    music->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    music->setActive(true);
    EXPECT_EQ(src->plays(), 2u);
}

} // namespace umbra::test
