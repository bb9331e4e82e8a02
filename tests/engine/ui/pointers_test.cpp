/*
 * Drives the UI's pointer handling with several pointer ids at once and checks taps, holds and
 * drags. Each test loads a small scene whose elements write to a shared static journal, sends
 * downs, moves and ups through the UiSystem, and runs frames between them. The checks then count
 * journal entries or read back where the dragged objects ended up. Since the journal outlives a
 * test, the fixture clears it before loading the scene.
 */
#include "engine/ui/UiSystem.h"
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {

// A picture that follows the pointer dragging it and notes where its drags begin and end.
class Grabber : public Script {
public:
    std::string label = "grab";
    bool takesPointer() const override { return true; }
    void onBeginDrag(const PointerEvent&) override { Probe::journal.push_back(label + ".begin"); }
    void onDrag(const PointerEvent& e) override {
        // The position becomes the pointer's own, with no offset kept from where the object was
        // grabbed, so tests can compare it directly with the last pointer move.
        gameObject().transform().setPosition({e.position.x, e.position.y, 0});
    }
    void onEndDrag(const PointerEvent&) override { Probe::journal.push_back(label + ".end"); }

    // Exposing the label lets the scene text set it, so the two pictures journal apart, as a.begin
    // and b.begin.
    static void describe(ClassBuilder<Grabber>& b) { b.UMBRA_FIELD(label); }
};

const Registry& pointerRegistry() {
    static Registry r;
    // The static initialiser registers the types on the first call only; the fixture asks for this
    // registry twice per test.
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Probe);
        r.UMBRA_SCRIPT(Grabber);
        return true;
    }();
    (void)done;
    return r;
}

// A hold button (Right: Count1 down, Count0 up), a tap button (Run: Count5) and two pictures to drag.
constexpr const char* kHud = R"({"objects": [
    {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Right", "position": [1700, 900], "size": [200, 200], "components": [{"type": "EventTrigger",
          "pointerDown": [{"target": "/T", "call": "Probe.Count", "arg": 1}],
          "pointerUp": [{"target": "/T", "call": "Probe.Count", "arg": 0}]}]},
        {"name": "Run", "position": [1700, 600], "size": [160, 160],
         "components": [{"type": "Button", "onClick": [{"target": "/T", "call": "Probe.Count", "arg": 5}]}]},
        {"name": "A", "position": [300, 300], "size": [100, 100], "components": [{"type": "Grabber", "label": "a"}]},
        {"name": "B", "position": [900, 300], "size": [100, 100], "components": [{"type": "Grabber", "label": "b"}]}]}]})";

// The first four repeat the positions in kHud and must change with them; kEmpty is a spot where a
// press reaches no element.
constexpr Vec2 kRight{1700, 900}, kRun{1700, 600}, kA{300, 300}, kB{900, 300}, kEmpty{960, 800};

struct Pointers : testing::Test {
    // The store and platform are declared before the game because members are built in declaration
    // order and the game's constructor takes both.
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{pointerRegistry(), store, platform,
              BuildList::load(std::string(UMBRA_TEST_DIR) + "/fixtures/engine/build.json")};
    UiSystem& ui = game.ui();

    Pointers() {
        Probe::journal.clear();
        game.adopt(SceneLoader(pointerRegistry()).loadText(kHud, "hud.json", game));
        frame();
    }
    void frame() { game.frame(1.0 / 60); }
    long count(const std::string& entry) const {
        return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
    }
    Vec2 at(const std::string& path) {
        // The path must name a loaded object, as the result is dereferenced unchecked.
        Vec3 p = game.findPath(path)->transform().position();
        return {p.x, p.y};
    }
};

TEST_F(Pointers, AHoldStaysWhileOtherPointersTapAndLift) {
    ui.pointerDown(kRight, 0);
    frame();
    // A tap within one frame and one over several frames, by the next two fingers.
    ui.pointerDown(kRun, 1);
    ui.pointerUp(kRun, 1);
    frame();
    ui.pointerDown(kRun, 2);
    frame();
    // Pointer 1 is used again while 0 and 2 are still down, so its tap on nothing must not release
    // either of them.
    ui.pointerDown(kEmpty, 1);
    ui.pointerUp(kEmpty, 1);
    ui.pointerUp(kRun, 2);
    frame();
    EXPECT_EQ(count("t.Count1"), 1);
    EXPECT_EQ(count("t.Count5"), 2);
    EXPECT_EQ(count("t.Count0"), 0);
    EXPECT_TRUE(ui.pointerHeld());
    ui.pointerUp(kRight, 0);
    frame();
    EXPECT_EQ(count("t.Count0"), 1);
    EXPECT_FALSE(ui.pointerHeld());
}

TEST_F(Pointers, TwoDragsAtOnceEachFollowTheirOwnPointer) {
    ui.pointerDown(kA, 3);
    ui.pointerDown(kB, 1);
    frame();
    for (float step = 1; step <= 5; ++step) {
        ui.pointerMove({300 + 40 * step, 300 + 10 * step}, 3);
        ui.pointerMove({900 - 20 * step, 300 + 60 * step}, 1);
        frame();
    }
    // At step 5 pointer 3 is at 300 + 200, 300 + 50 and pointer 1 at 900 - 100, 300 + 300. These
    // whole numbers are exact in float, so plain equality holds.
    EXPECT_EQ(at("/Canvas/A"), (Vec2{500, 350}));
    EXPECT_EQ(at("/Canvas/B"), (Vec2{800, 600}));
    ui.pointerUp({800, 600}, 1);
    ui.pointerMove({520, 360}, 3);
    frame();
    EXPECT_EQ(count("a.begin"), 1);
    EXPECT_EQ(count("b.begin"), 1);
    EXPECT_EQ(count("a.end"), 0);
    EXPECT_EQ(count("b.end"), 1);
    EXPECT_EQ(at("/Canvas/A"), (Vec2{520, 360}));
    // The lifted pointer's moves drag nothing.
    ui.pointerMove({100, 100}, 1);
    frame();
    EXPECT_EQ(at("/Canvas/B"), (Vec2{800, 600}));
}

// A button fires on the up of the pointer that pressed it and of none other; a second pointer on an
// element that a first one holds presses nothing.
struct Touches {
    // Becomes the last part of the test's name, so it must be unique and free of spaces.
    const char* name;
    // Pointer id and position, sent in list order: all downs before one frame, all ups before the
    // next.
    std::vector<std::pair<int, Vec2>> downs, ups;
    long clicks, holdDowns, holdUps;
};

class PointerRules : public Pointers, public testing::WithParamInterface<Touches> {};

TEST_P(PointerRules, FireOnlyForThePointerThatPressed) {
    for (auto [pointer, where] : GetParam().downs)
        ui.pointerDown(where, pointer);
    frame();
    for (auto [pointer, where] : GetParam().ups)
        ui.pointerUp(where, pointer);
    frame();
    EXPECT_EQ(count("t.Count5"), GetParam().clicks);
    EXPECT_EQ(count("t.Count1"), GetParam().holdDowns);
    EXPECT_EQ(count("t.Count0"), GetParam().holdUps);
}

// In ThenLiftedByItsOwn, pointer 1 lifts over Run without a click and pointer 0 then gives the
// single one. In SecondFingerOnAHeldButton, pointer 0 never lifts, so the hold counts one down and
// no up.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRules,
    testing::Values(
        Touches{"PressedByOneLiftedByAnother", {{0, kRun}, {1, kEmpty}}, {{1, kRun}}, 0, 0, 0},
        Touches{"ThenLiftedByItsOwn", {{0, kRun}, {1, kEmpty}}, {{1, kRun}, {0, kRun}}, 1, 0, 0},
        Touches{"LiftedAfterSlidingOff", {{0, kRun}}, {{0, kEmpty}}, 0, 0, 0},
        Touches{"SecondFingerOnAHeldButton", {{0, kRight}, {1, kRight}}, {{1, kRight}}, 0, 1, 0},
        Touches{"SecondFingerOnATappedButton", {{0, kRun}, {1, kRun}}, {{1, kRun}, {0, kRun}}, 1, 0, 0},
        Touches{"TwoHoldsLiftedInEitherOrder", {{0, kRight}, {1, kRun}}, {{0, kRight}, {1, kRun}}, 1, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Pointers, CancellingLetsGoOfEveryPointerWithoutATap) {
    ui.pointerDown(kRight, 0);
    ui.pointerDown(kRun, 1);
    ui.pointerDown(kA, 2);
    // Moves the picture's pointer before the cancel so that a drag is under way and has an end to
    // report.
    ui.pointerMove({350, 300}, 2);
    frame();
    ui.cancelAll();
    frame();
    // Cancelling ends the hold and the drag as a lift would, but the pressed Run button must not
    // click.
    EXPECT_EQ(count("t.Count0"), 1);
    EXPECT_EQ(count("a.end"), 1);
    EXPECT_FALSE(ui.pointerHeld());
    // The late lifts of the cancelled pointers tap nothing.
    ui.pointerUp(kRun, 1);
    ui.pointerUp(kRight, 0);
    frame();
    EXPECT_EQ(count("t.Count5"), 0);
    EXPECT_EQ(count("t.Count0"), 1);
}

} // namespace
} // namespace umbra::test
