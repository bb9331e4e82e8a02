/*
 * Runs small physics scenes in a headless Game and checks trigger events, motion and scene-file
 * errors. Scripts registered next to the engine components move objects or write what they hear
 * into one static journal, and PhysicsGame loads JSON, advances the game by fixed steps and looks
 * objects up by path. Most expectations compare the whole journal, so the order of events matters
 * as much as their number. Positions are worked out from the step length, and many step counts are
 * chosen to fall just before or after a contact. Parameterised suites reuse one test body over
 * tables of cases.
 */
#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace umbra::test {

namespace {

// Writes every trigger event it receives into one journal: "label enter OtherName".
class Recorder : public Script {
public:
    // Shared by every Recorder and the classes derived from it, so the order of events between
    // objects can be seen. Being static, it also outlives the game that filled it, until the next
    // PhysicsGame clears it.
    inline static std::vector<std::string> journal;
    std::string label = "recorder";
    void onTriggerEnter(GameObject& other) override { journal.push_back(label + " enter " + other.name()); }
    void onTriggerExit(GameObject& other) override { journal.push_back(label + " leave " + other.name()); }

    static void describe(ClassBuilder<Recorder>& b) { b.UMBRA_FIELD(label); }
};

// Sets the horizontal velocity every physics step and leaves the vertical to gravity, as the hero does.
class Walker : public Recorder {
public:
    float speed = 0;
    void fixedUpdate() override {
        // Needs a Body2D on the same object; there is no check for a missing one.
        auto* body = gameObject().getComponent<Body2D>();
        // Writing back the body's own y keeps the fall speed gravity has built up. A fixed 0 here
        // would cancel it in every step.
        body->setVelocity({speed, body->velocity().y});
    }

    // Lists label again because nothing here calls Recorder's describe.
    static void describe(ClassBuilder<Walker>& b) { b.UMBRA_FIELD(label).UMBRA_FIELD(speed); }
};

// Moves its object by `perStep` every physics step, or gives its body `velocity` once.
class Mover : public Script {
public:
    Vec2 perStep{};
    Vec2 velocity{};
    void start() override {
        // Without a body this does nothing, which lets the same script move plain colliders
        // through perStep.
        if (auto* body = gameObject().getComponent<Body2D>()) body->setVelocity(velocity);
    }
    void fixedUpdate() override {
        Vec3 p = gameObject().transform().position();
        // With perStep left at zero the position is still written back unchanged in each step, so
        // the cases driven by velocity also show that such a write does not stop the body.
        gameObject().transform().setPosition({p.x + perStep.x, p.y + perStep.y, p.z});
    }

    static void describe(ClassBuilder<Mover>& b) { b.UMBRA_FIELD(perStep).UMBRA_FIELD(velocity); }
};

// On an enter, hides `target` and, if asked, switches its own first collider off.
class Hider : public Recorder {
public:
    ObjectRef target;
    bool switchOffOwnCollider = false;
    void onTriggerEnter(GameObject& other) override {
        // Records the enter before hiding anything, so the journal shows the event that caused the
        // change.
        Recorder::onTriggerEnter(other);
        // A scene may leave target unset, as object C does in the delivery test.
        if (target) target.hide();
        if (switchOffOwnCollider) gameObject().getComponent<BoxCollider2D>()->setEnabled(false);
    }

    static void describe(ClassBuilder<Hider>& b) {
        b.UMBRA_FIELD(label).UMBRA_FIELD(target).UMBRA_FIELD(switchOffOwnCollider);
    }
};

// A picture that follows the pointer while dragged, as the puzzle pieces do.
class Dragger : public Recorder {
public:
    bool takesPointer() const override { return true; }
    void onDrag(const PointerEvent& e) override {
        // Pointer coordinates are used directly as the position, so the object's centre jumps to
        // the pointer. Pressing at the centre first avoids a jump on the first move.
        gameObject().transform().setPosition({e.position.x, e.position.y, 0});
    }

    static void describe(ClassBuilder<Dragger>& b) { b.UMBRA_FIELD(label); }
};

const Registry& physicsRegistry() {
    static Registry r;
    // The initialiser of a static local runs once, on the first call, so later calls return the
    // same filled registry and nothing is registered twice. The lambda needs no capture because r
    // is static as well.
    static const bool done = [] {
        registerEngineComponents(r);
        r.UMBRA_SCRIPT(Recorder);
        r.UMBRA_SCRIPT(Walker);
        r.UMBRA_SCRIPT(Mover);
        r.UMBRA_SCRIPT(Hider);
        r.UMBRA_SCRIPT(Dragger);
        return true;
    }();
    (void)done;
    return r;
}

// Fifty of these make one second, so 3 m/s over 150 steps covers 9 m.
constexpr double kStep = 0.02; // one physics step a frame

// Members are built in the order they are declared, so store and platform exist before game
// receives them and are destroyed after it. Moving game above them would break both.
struct PhysicsGame {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game;

    explicit PhysicsGame(BuildList builds = {})
        : game(physicsRegistry(), store, platform, std::move(builds)) {
        // Building a second PhysicsGame wipes the events of the first, so copy the journal before
        // that if both are to be compared.
        Recorder::journal.clear();
    }
    // The name "physics.json" is what loader errors report as the file. A second load adds its
    // objects to those already there, which the forced-contact test relies on.
    void load(const std::string& json) {
        game.adopt(SceneLoader(physicsRegistry()).loadText(json, "physics.json", game));
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(kStep);
    }
    GameObject& obj(const std::string& path) {
        GameObject* o = game.findPath(path);
        // A wrong path stops the test with its name in the message instead of dereferencing null.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Returns a copy, so a position taken earlier stays as it was while the game steps on.
    Vec3 at(const std::string& path) { return obj(path).transform().position(); }
};

using Journal = std::vector<std::string>;

// A hero on a floor box at x = -4 walking right at 3 m/s, through the area of `zone` at x = 0 (its
// boxes stay clear of the floor).
std::string walkScene(const std::string& heroBoxes, const std::string& zoneBoxes) {
    // Doubled braces come out as single ones in the JSON. The hero's extra boxes bring their own
    // trailing comma, so an empty string still leaves a valid list. The floor's top is at y = 0,
    // where the hero's feet start, and a 4 m high zone box reaches down to 0.5. The disabled
    // recorder "off" must stay silent: one entry from it would break the journal comparison.
    return fmt::format(R"({{"objects": [
        {{"name": "Floor", "position": [0, -0.5], "components": [{{"type": "BoxCollider2D", "size": [40, 1]}}]}},
        {{"name": "Hero", "tag": "Player", "position": [-4, 1], "components": [
            {{"type": "Body2D"}}, {{"type": "BoxCollider2D", "size": [1, 2]}}, {heroBoxes}
            {{"type": "Walker", "label": "hero", "speed": 3}},
            {{"type": "Recorder", "label": "off", "enabled": false}}]}},
        {{"name": "Zone", "tag": "CutScene", "position": [0, 2.5], "components": [
            {zoneBoxes}, {{"type": "Recorder", "label": "zone"}}]}}]}})",
                       fmt::arg("heroBoxes", heroBoxes), fmt::arg("zoneBoxes", zoneBoxes));
}

// One row of the walk table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct WalkCase {
    const char* name;
    std::string heroBoxes; // extra colliders of the hero, each followed by a comma
    std::string zoneBoxes;
    int visits; // separate stays inside the area
};

class PhysicsWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PhysicsWalk, HeroWalksOnTheFloorAndEachStayInTheAreaIsOneEnterAndOneLeaveForBoth) {
    const WalkCase& c = GetParam();
    PhysicsGame g;
    g.load(walkScene(c.heroBoxes, c.zoneBoxes));
    g.steps(150);

    // Each visit adds four entries, the hero's before the zone's, so two visits expect eight.
    // Contacts count per pair of objects, however many boxes overlap.
    Journal want;
    for (int i = 0; i < c.visits; ++i)
        want.insert(want.end(), {"hero enter Zone", "zone enter Hero", "hero leave Zone", "zone leave Hero"});
    EXPECT_EQ(Recorder::journal, want);
    // 3 s at 3 m/s, less what friction with the floor takes in each step, on the floor all the way.
    EXPECT_NEAR(g.at("/Hero").x, 5, 0.3);
    // Staying at 1 shows that the trigger boxes neither lift the hero nor hold it back.
    EXPECT_NEAR(g.at("/Hero").y, 1, 0.05);
}

const std::string kTrigger = R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4]})";

// Offsets of 0.8 leave a gap from -0.3 to 0.3, narrower than the 1 m hero, which therefore touches
// one box before it leaves the other: one visit. Offsets of 1.5 leave a gap from -1 to 1, where
// the hero is out for a while: two visits. In the last case the solid box spans y 2.5 to 3.5,
// above the hero's solid box that ends at 2, while the hero's trigger reaches up to 3.5 and meets
// it.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsWalk,
    ::testing::Values(
        WalkCase{"OneBox", "", kTrigger, 1},
        WalkCase{"TwoOverlappingBoxes", "",
                 R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1.5, 4], "offset": [-0.5, 0]},
                    {"type": "BoxCollider2D", "isTrigger": true, "size": [1.5, 4], "offset": [0.5, 0]})",
                 1},
        WalkCase{"TwoBoxesWithAGapNarrowerThanTheHero", "",
                 R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [-0.8, 0]},
                    {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [0.8, 0]})",
                 1},
        WalkCase{"TwoBoxesWithAGapWiderThanTheHero", "",
                 R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [-1.5, 0]},
                    {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [1.5, 0]})",
                 2},
        // The hero's own trigger boxes stay clear of the floor.
        WalkCase{"HeroWithATriggerBoxOfItsOwn",
                 R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1.2, 1.8], "offset": [0, 0.2]},)",
                 kTrigger, 1},
        WalkCase{"SolidAreaMeetingTheHerosTrigger",
                 R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1.2, 3], "offset": [0, 1]},)",
                 R"({"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0.5]})", 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The hero stands inside the area from the start (no gravity), so every case begins after one enter.
const char* kStandingScene = R"({"objects": [
    {"name": "Hero", "components": [
        {"type": "Body2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 2]},
        {"type": "Recorder", "label": "hero"}]},
    {"name": "Group", "children": [
        {"name": "Zone", "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]},
            {"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]},
            {"type": "Recorder", "label": "zone"}]}]}]})";

// One change made to the standing scene, with the exact events that must follow it. An empty list
// means that neither object hears anything.
struct SwitchCase {
    const char* name;
    std::function<void(PhysicsGame&)> action;
    Journal after;
};

class PhysicsSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PhysicsSwitch, SwitchingOffOrHidingEndsContactsWithALeaveAndRemovingEndsThemSilently) {
    PhysicsGame g;
    g.load(kStandingScene);
    g.steps(1);
    // Two zone boxes overlap the hero, yet each side gets a single enter.
    ASSERT_EQ(Recorder::journal, (Journal{"hero enter Zone", "zone enter Hero"}));
    // Cleared before the action rather than after it, so an event sent from within the action
    // would be caught too.
    Recorder::journal.clear();
    GetParam().action(g);
    // One step would do for most of the events; the others show that no event is repeated later.
    g.steps(5);
    EXPECT_EQ(Recorder::journal, GetParam().after);
}

// Goes through all components because the zone has two boxes and getComponent returns just one.
void switchColliders(PhysicsGame& g, bool on) {
    for (const auto& c : g.obj("/Group/Zone").components())
        if (auto* box = dynamic_cast<BoxCollider2D*>(c.get())) box->setEnabled(on);
}

// The table fixes who hears a leave. With one of two boxes off the contact goes on and nobody
// hears anything. With both off, scaled to nothing or moved away, both scripts hear it, since both
// objects are still active. A hidden object's own script hears nothing, only the other side does,
// and destroying an object sends nothing to either side.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSwitch,
    ::testing::Values(
        SwitchCase{
            "OneOfTwoCollidersOff",
            [](PhysicsGame& g) { g.obj("/Group/Zone").getComponent<BoxCollider2D>()->setEnabled(false); },
            {}},
        SwitchCase{"BothCollidersOff",
                   [](PhysicsGame& g) { switchColliders(g, false); },
                   {"hero leave Zone", "zone leave Hero"}},
        SwitchCase{"CollidersOffAndOnInOneFrame",
                   [](PhysicsGame& g) {
                       // Off and on again before a step is not merged into "no change": the old
                       // contact ends and a new one begins.
                       switchColliders(g, false);
                       switchColliders(g, true);
                   },
                   {"hero leave Zone", "zone leave Hero", "hero enter Zone", "zone enter Hero"}},
        SwitchCase{"ObjectHidden",
                   [](PhysicsGame& g) { g.obj("/Group/Zone").setActive(false); },
                   {"hero leave Zone"}},
        SwitchCase{
            "ParentHidden", [](PhysicsGame& g) { g.obj("/Group").setActive(false); }, {"hero leave Zone"}},
        SwitchCase{"ParentHiddenAndShownAgain",
                   [](PhysicsGame& g) {
                       g.obj("/Group").setActive(false);
                       // The step in between lets the hidden state take effect. The zone misses
                       // the leave because it is hidden then, but it does get the new enter.
                       g.steps(1);
                       g.obj("/Group").setActive(true);
                   },
                   {"hero leave Zone", "hero enter Zone", "zone enter Hero"}},
        SwitchCase{
            "HerosBodyHidden", [](PhysicsGame& g) { g.obj("/Hero").setActive(false); }, {"zone leave Hero"}},
        SwitchCase{"AreaScaledToNothing",
                   [](PhysicsGame& g) {
                       // Zero scale in x and y leaves the boxes no area, which ends the contact
                       // although the colliders stay enabled.
                       g.obj("/Group/Zone").transform().setLocalScale({0, 0, 1});
                   },
                   {"hero leave Zone", "zone leave Hero"}},
        SwitchCase{"AreaMovedAway",
                   [](PhysicsGame& g) {
                       // Moves the parent only; the zone follows as its child, and its largest box
                       // reaches 1.5 from the centre, so 10 is well clear.
                       g.obj("/Group").transform().setPosition({10, 0, 0});
                   },
                   {"hero leave Zone", "zone leave Hero"}},
        SwitchCase{"AreaDestroyed", [](PhysicsGame& g) { g.game.destroy(g.obj("/Group/Zone")); }, {}},
        SwitchCase{"ParentDestroyed", [](PhysicsGame& g) { g.game.destroy(g.obj("/Group")); }, {}},
        SwitchCase{"HeroDestroyed", [](PhysicsGame& g) { g.game.destroy(g.obj("/Hero")); }, {}},
        SwitchCase{"HiddenThenDestroyedInOneFrame",
                   [](PhysicsGame& g) {
                       // Hiding alone would give the hero a leave, but destroying the zone before
                       // the next step drops that one as well.
                       g.obj("/Group/Zone").setActive(false);
                       g.game.destroy(g.obj("/Group/Zone"));
                   },
                   {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PhysicsUnload, LoadingAnotherSceneSendsNoLeaveEvents) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / fmt::format("umbra-physics-{}", ::getpid());
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the game reads them.
    std::ofstream(dir / "build.json") << R"({"episode": 9, "scenes": ["standing.json", "empty.json"]})";
    std::ofstream(dir / "standing.json") << kStandingScene;
    std::ofstream(dir / "empty.json") << R"({"objects": [{"name": "Nothing"}]})";
    {
        // The inner block destroys the game before the journal is compared, so events sent during
        // teardown would show up in it.
        PhysicsGame g(BuildList::load(dir / "build.json"));
        g.game.startScene(0);
        g.steps(2);
        ASSERT_EQ(Recorder::journal, (Journal{"hero enter Zone", "zone enter Hero"}));
        // The hero and the zone are touching when their scene is unloaded, so this is where leave
        // events would appear.
        g.game.loadScene(1);
        g.steps(3);
        EXPECT_EQ(g.game.currentSceneIndex(), 1);
        g.game.loadScene(0);
        g.steps(2);
    }
    std::filesystem::remove_all(dir);
    // The reloaded scene touches afresh; leaving the game removes it silently too.
    EXPECT_EQ(Recorder::journal,
              (Journal{"hero enter Zone", "zone enter Hero", "hero enter Zone", "zone enter Hero"}));
}

// One combination of bodies for the moved mark and the line it crosses. Body entries may be empty,
// since a collider can stand without a body.
struct MovedCase {
    const char* name;
    std::string markBody; // Body2D entry of the moved mark, with a trailing comma, or nothing
    std::string mover;
    std::string areaBody;
};

class PhysicsMoved : public ::testing::TestWithParam<MovedCase> {};

TEST_P(PhysicsMoved, AMarkThatScriptsMoveReportsItsContactsWhateverItsBody) {
    const MovedCase& c = GetParam();
    PhysicsGame g;
    g.load(fmt::format(R"({{"objects": [
        {{"name": "Mark", "tag": "HeartBeat_Lose", "position": [-3, 0], "components": [{markBody}
            {{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}}, {mover},
            {{"type": "Recorder", "label": "mark"}}]}},
        {{"name": "Line", "position": [0, 0], "components": [{areaBody}
            {{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 4]}}, {{"type": "Recorder", "label": "line"}}]}}]}})",
                       fmt::arg("markBody", c.markBody), fmt::arg("mover", c.mover),
                       fmt::arg("areaBody", c.areaBody)));
    // 0.1 per step: the mark reaches the line (edges 0.5 apart at x = -0.5) in about 25 steps.
    g.steps(20);
    // After 20 steps the mark is near x = -1, its right edge at -0.75 and the line's left edge at
    // -0.25, so they are still apart. Ten steps later it is near 0 and well inside.
    EXPECT_TRUE(Recorder::journal.empty());
    g.steps(10);
    EXPECT_EQ(Recorder::journal, (Journal{"mark enter Line", "line enter Mark"}));
    // The direct query must agree with the events that were delivered.
    EXPECT_TRUE(g.game.physics().overlapping(g.obj("/Mark"), g.obj("/Line")));
}

const std::string kMovedByScript = R"({"type": "Mover", "perStep": [0.1, 0]})";
// At 0.02 s a step, 5 units per second is 0.1 per step, the same pace as kMovedByScript, so the
// step counts in the test fit both.
const std::string kMovedByVelocity = R"({"type": "Mover", "velocity": [5, 0]})";

// Only WeightlessDynamic has a dynamic body. The other cases require contacts between static,
// kinematic and bodiless colliders to be reported as well.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsMoved,
    ::testing::Values(MovedCase{"NoBodies", "", kMovedByScript, ""},
                      MovedCase{"KinematicOverStatic", R"({"type": "Body2D", "bodyType": "kinematic"},)",
                                kMovedByScript, ""},
                      MovedCase{"StaticOverKinematic", R"({"type": "Body2D", "bodyType": "static"},)",
                                kMovedByScript, R"({"type": "Body2D", "bodyType": "kinematic"},)"},
                      MovedCase{"KinematicOverKinematic", R"({"type": "Body2D", "bodyType": "kinematic"},)",
                                kMovedByScript, R"({"type": "Body2D", "bodyType": "kinematic"},)"},
                      MovedCase{"WeightlessDynamic", R"({"type": "Body2D", "gravityScale": 0},)",
                                kMovedByScript, ""},
                      MovedCase{"KinematicWithAVelocity", R"({"type": "Body2D", "bodyType": "kinematic"},)",
                                kMovedByVelocity, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PhysicsCanvas, ADraggedPieceTouchesItsSlotInTheCanvasWorldAndNeverAWorldArea) {
    PhysicsGame g;
    // The world area covers the same numbers as the canvas pixels, and must stay untouched.
    g.load(R"({"objects": [
        {"name": "WorldArea", "position": [500, 300], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [4000, 4000]}, {"type": "Recorder", "label": "world"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Slot", "position": [900, 300], "size": [100, 100], "components": [
                {"type": "BoxCollider2D", "isTrigger": true, "size": [100, 100]},
                {"type": "Hider", "label": "slot", "target": "/Canvas/Piece"}]},
            {"name": "Piece", "tag": "Book_1_Puzzle", "position": [300, 300], "size": [100, 100], "components": [
                {"type": "Body2D", "bodyType": "kinematic"},
                {"type": "BoxCollider2D", "isTrigger": true, "size": [100, 100]},
                {"type": "Dragger", "label": "piece"}]}]}]})");
    UiSystem& ui = g.game.ui();
    // Pressed at the piece's centre, so the drag starts without an offset.
    ui.pointerDown({300, 300});
    g.steps(1);
    // 20 px a frame: the edges meet when the piece reaches x = 800.
    for (float x = 320; x <= 780; x += 20) {
        // One step after each move lets physics see each position on the way, not just the last
        // one.
        ui.pointerMove({x, 300});
        g.steps(1);
    }
    // At x = 780 the piece's right edge is at 830 and the slot's left edge at 850. The world area
    // spans x from -1500 to 2500, so a mix-up of the two worlds would already have filled the
    // journal.
    EXPECT_TRUE(Recorder::journal.empty());
    // Puts the right edge at 860, 10 px inside the slot.
    ui.pointerMove({810, 300});
    g.steps(1);
    // The slot's handler hides the piece before the piece's own script hears of it; its leave follows.
    EXPECT_EQ(Recorder::journal, (Journal{"slot enter Piece"}));
    g.steps(1);
    // The leave comes a step after the enter, because the piece was hidden while the enter was
    // being delivered. The piece's own script hears neither, as its object is already hidden.
    EXPECT_EQ(Recorder::journal, (Journal{"slot enter Piece", "slot leave Piece"}));
    EXPECT_FALSE(g.obj("/Canvas/Piece").activeSelf());
    EXPECT_FALSE(g.game.physics().overlapping(g.obj("/WorldArea"), g.obj("/Canvas/Slot")));
}

TEST(PhysicsCanvas, VelocitiesUnderACanvasAreInPixelsPerSecond) {
    PhysicsGame g;
    g.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Puck", "position": [100, 100], "components": [{"type": "Body2D"}, {"type": "BoxCollider2D", "size": [10, 10]}]}]}]})");
    auto* body = g.obj("/Canvas/Puck").getComponent<Body2D>();
    // 400 px per second over 50 steps of 0.02 s is 400 px, from 100 to 500.
    body->setVelocity({400, 0});
    // The getter must return the same unit the setter took, before any step has run.
    EXPECT_FLOAT_EQ(body->velocity().x, 400);
    g.steps(50);
    // One second, and no gravity in a canvas.
    EXPECT_NEAR(g.at("/Canvas/Puck").x, 500, 0.01);
    EXPECT_FLOAT_EQ(g.at("/Canvas/Puck").y, 100);
}

TEST(PhysicsDelivery, HandlersThatHideObjectsOrSwitchCollidersOffGetExactlyOneLeave) {
    PhysicsGame g;
    g.load(R"({"objects": [
        {"name": "Hero", "components": [
            {"type": "Body2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 6]},
            {"type": "Recorder", "label": "hero"}]},
        {"name": "A", "position": [0, -2], "components": [
            {"type": "BoxCollider2D", "isTrigger": true}, {"type": "Hider", "label": "a", "target": "/B"}]},
        {"name": "B", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Recorder", "label": "b"}]},
        {"name": "C", "position": [0, 2], "components": [
            {"type": "BoxCollider2D", "isTrigger": true}, {"type": "Hider", "label": "c", "switchOffOwnCollider": true}]}]})");
    // The hero's box spans y -3 to 3 and meets A, B and C in the same step, so the three contacts
    // are delivered one after another while handlers change the scene in between.
    g.steps(1);
    // B is hidden by A's handler before its own turn: the hero still hears of B, B's script does not.
    EXPECT_EQ(Recorder::journal,
              (Journal{"hero enter A", "a enter Hero", "hero enter B", "hero enter C", "c enter Hero"}));
    Recorder::journal.clear();
    // A stays in contact and gives no event. B's script never heard an enter and hears no leave
    // either, while the hero, which heard B enter, gets the matching leave.
    g.steps(5);
    // C switched only its collider off, so its script hears the leave too.
    EXPECT_EQ(Recorder::journal, (Journal{"hero leave B", "hero leave C", "c leave Hero"}));
}

TEST(PhysicsPlatform, ARiderFollowsThePlatformAndKeepsItsPlaceWhenItStepsOff) {
    PhysicsGame g;
    g.load(R"({"objects": [
        {"name": "Platform", "position": [0, 0], "components": [
            {"type": "BoxCollider2D", "size": [6, 0.5]}, {"type": "Mover", "perStep": [0.05, 0]}]},
        {"name": "Hero", "position": [0, 1.25], "components": [{"type": "Body2D"}, {"type": "BoxCollider2D", "size": [1, 2]}]}]})");
    GameObject& hero = g.obj("/Hero");
    GameObject& platform = g.obj("/Platform");
    // The platform's top is at 0.25 and the hero's feet start there, so it rests from the first
    // step. The platform slides on beneath it meanwhile.
    g.steps(10);
    Vec3 before = hero.transform().position();

    // Changing the parent keeps the world position: the local one has to be recomputed, or the
    // hero would jump by the platform's position.
    hero.setParent(&platform);
    EXPECT_NEAR(hero.transform().position().x, before.x, 1e-5);
    EXPECT_NEAR(hero.transform().position().y, before.y, 1e-5);
    // Twenty steps of 0.05 carry the rider 1.0 along with its parent.
    g.steps(20);
    EXPECT_NEAR(hero.transform().position().x, before.x + 1.0f, 1e-3);
    EXPECT_NEAR(hero.transform().position().y, before.y, 0.02);

    Vec3 off = hero.transform().position();
    // Off the platform the hero must stay where it is, although the platform still moves beneath
    // it. Over all 50 steps the platform covers 50 * 0.05 = 2.5.
    hero.setParent(nullptr);
    EXPECT_NEAR(hero.transform().position().x, off.x, 1e-5);
    g.steps(20);
    EXPECT_NEAR(hero.transform().position().x, off.x, 1e-3);
    EXPECT_NEAR(platform.transform().position().x, 2.5f, 1e-3);
}

// A platform that only scene data moves: its timeline sets the kinematic body's velocity, out and back.
TEST(PhysicsPlatform, ATimelineDrivesAKinematicBodyThroughItsVelocityBindings) {
    PhysicsGame g;
    g.load(R"({"objects": [
        {"name": "Platform", "components": [
            {"type": "Body2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "size": [3, 0.5]},
            {"type": "Timeline", "duration": 2, "loop": true, "events": [
                {"at": 0, "call": {"target": "/Platform", "call": "Body2D.SetVelocityX", "arg": 2}},
                {"at": 1, "call": {"target": "/Platform", "call": "Body2D.SetVelocityX", "arg": -2}},
                {"at": 1, "call": {"target": "/Platform", "call": "Body2D.SetVelocityY", "arg": 0.5}}]}]}]})");
    auto* body = g.obj("/Platform").getComponent<Body2D>();
    // Twenty-six frames give 25 steps of motion, since the first one is spent on the event that
    // sets the velocity: 25 * 0.02 * 2 = 1.
    g.steps(26);
    EXPECT_NEAR(g.at("/Platform").x, 1, 1e-3);
    // Setting the x part must leave the y part alone, and nothing has set y yet.
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    // Now 75 steps of motion have passed: 50 out to x = 2 and 25 back to 1. The vertical part has
    // acted for those last 25 steps, 25 * 0.02 * 0.5 = 0.25.
    g.steps(50);
    // out for a second, back for half of one: the vertical part set on the way back is kept
    EXPECT_NEAR(g.at("/Platform").x, 1, 1e-3);
    EXPECT_NEAR(g.at("/Platform").y, 0.25, 1e-3);
    EXPECT_FLOAT_EQ(body->velocity().x, -2);
}

// Boxes falling on a floor and on each other, one of them free to turn, and a walker.
const char* kBusyScene = R"({"objects": [
    {"name": "Floor", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
    {"name": "Hero", "position": [-6, 1], "components": [
        {"type": "Body2D"}, {"type": "BoxCollider2D", "size": [1, 2]}, {"type": "Walker", "label": "hero", "speed": 4}]},
    {"name": "Zone", "position": [0, 1], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4]}]},
    {"name": "A", "position": [2, 3], "components": [{"type": "Body2D"}, {"type": "BoxCollider2D"}]},
    {"name": "B", "position": [2.4, 5], "rotation": 30, "components": [
        {"type": "Body2D", "fixedRotation": false}, {"type": "BoxCollider2D", "size": [1.5, 0.5]}]},
    {"name": "C", "position": [1.7, 7], "components": [{"type": "Body2D"}, {"type": "BoxCollider2D"}]}]})";

TEST(PhysicsDeterminism, TheSameSceneRunTwiceGivesIdenticalPositionsAndEvents) {
    // Each run builds its own game, whose constructor also clears the journal, so nothing carries
    // over from the first run to the second.
    auto run = [] {
        PhysicsGame g;
        g.load(kBusyScene);
        std::vector<float> trace;
        for (int frame = 0; frame < 240; ++frame) {
            // A frame of 1/60 s is shorter than the 0.02 s physics step, so frames and steps do
            // not line up here as they do with steps().
            g.game.frame(1.0 / 60);
            for (const char* path : {"/Hero", "/A", "/B", "/C"}) {
                const Transform& t = g.obj(path).transform();
                // Three floats per object make twelve per frame, in the order of the paths. The
                // last three belong to /C, so size() - 4 below is the final rotation of /B, which
                // starts at 30.
                trace.insert(trace.end(), {t.position().x, t.position().y, t.rotation()});
            }
        }
        // The pair holds copies, which is needed because the next run clears the journal.
        return std::pair(trace, Recorder::journal);
    };
    auto first = run();
    auto second = run();
    // Exact equality on purpose: a difference in the last bit of one float counts as a failure.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    // Stops here on an empty journal, since front() on an empty vector is undefined.
    ASSERT_FALSE(first.second.empty());
    EXPECT_EQ(first.second.front(), "hero enter Zone");
    // The free box did turn, so its rotation went through the write-back.
    EXPECT_NE(first.first[first.first.size() - 4], 30.0f);
}

struct GravityCase {
    const char* name;
    std::string settings; // a PhysicsWorld object, with a trailing comma, or nothing
    std::string body;
    // Signed height the box ends at, since it starts at y = 0: negative is down, and 0 means it
    // did not move.
    float fallen; // after one second
};

class PhysicsGravity : public ::testing::TestWithParam<GravityCase> {};

TEST_P(PhysicsGravity, BodiesFallByTheScenesGravityAndTheirOwnScale) {
    PhysicsGame g;
    g.load(fmt::format(R"({{"objects": [{settings}
        {{"name": "Box", "components": [{body}, {{"type": "BoxCollider2D"}}]}}]}})",
                       fmt::arg("settings", GetParam().settings), fmt::arg("body", GetParam().body)));
    g.steps(50);
    // The tolerance is tight enough to tell the stepped sum, about -5.003, from the exact formula
    // g * t^2 / 2, which gives -4.905.
    EXPECT_NEAR(g.at("/Box").y, GetParam().fallen, 0.01);
}

// Fifty steps of 0.02 s of semi-implicit Euler: y = g * dt^2 * n(n+1)/2.
constexpr float kOneSecondFall = -9.81f * 0.02f * 0.02f * 50 * 51 / 2;

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsGravity,
    ::testing::Values(
        GravityCase{"Default", "", R"({"type": "Body2D"})", kOneSecondFall},
        GravityCase{"NoneInTheScene",
                    R"({"name": "Settings", "components": [{"type": "PhysicsWorld", "gravity": [0, 0]}]},)",
                    R"({"type": "Body2D"})", 0},
        GravityCase{
            "DoubledSceneHalvedBody",
            R"({"name": "Settings", "components": [{"type": "PhysicsWorld", "gravity": [0, -19.62]}]},)",
            R"({"type": "Body2D", "gravityScale": 0.5})", kOneSecondFall},
        GravityCase{"Kinematic", "", R"({"type": "Body2D", "bodyType": "kinematic"})", 0},
        GravityCase{"Static", "", R"({"type": "Body2D", "bodyType": "static"})", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PhysicsScripts, ForcedContactsReachBothObjectsAndOverlapFollowsTheBoxes) {
    PhysicsGame g;
    g.load(kStandingScene);
    // Adds to the standing scene, so /Hero and /Group/Zone remain available next to the new
    // objects.
    g.load(R"({"objects": [{"name": "Far", "position": [50, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true}, {"type": "Recorder", "label": "far"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Picture", "components": [{"type": "BoxCollider2D"}]}]}]})");
    g.steps(1);
    // Drops the enter events of the hero standing in the zone, leaving only what forceContact
    // sends.
    Recorder::journal.clear();
    PhysicsSystem& physics = g.game.physics();
    GameObject& hero = g.obj("/Hero");
    // The last argument selects enter or leave. The scripts are called before forceContact
    // returns, as no step runs before the journal is read, and the boxes need not touch.
    physics.forceContact(hero, g.obj("/Far"), true);
    physics.forceContact(hero, g.obj("/Far"), false);
    EXPECT_EQ(Recorder::journal,
              (Journal{"hero enter Far", "far enter Hero", "hero leave Far", "far leave Hero"}));

    EXPECT_TRUE(physics.overlapping(hero, g.obj("/Group/Zone")));
    EXPECT_FALSE(physics.overlapping(hero, g.obj("/Far")));
    // Same numbers, other world.
    EXPECT_FALSE(physics.overlapping(hero, g.obj("/Canvas/Picture")));
    // The query must change at once, with no step between hiding the zone and asking.
    g.obj("/Group/Zone").setActive(false);
    EXPECT_FALSE(physics.overlapping(hero, g.obj("/Group/Zone")));
}

TEST(PhysicsScripts, ABodyThatRestedLongFallsAgainWhenAScriptLiftsIt) {
    PhysicsGame g;
    g.load(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
        {"name": "Box", "position": [0, 0.5], "components": [{"type": "Body2D"}, {"type": "BoxCollider2D"}]}]})");
    // Three seconds at rest, long enough to show whether a body that has settled still reacts to a
    // new position.
    g.steps(150);
    g.obj("/Box").transform().setPosition({0, 3, 0});
    // Falling 2.5 m takes 36 steps by the sum 0.001962 * n(n+1), so 50 leave time to land and
    // settle. A body that stayed at rest would still be at 3.
    g.steps(50);
    EXPECT_NEAR(g.at("/Box").y, 0.5, 0.02);
}

TEST(PhysicsScripts, ATriggerOnAChildOfAMovingBodyTouchesInTheSameStepAsTheBodyGetsThere) {
    PhysicsGame g;
    g.load(R"({"objects": [
        {"name": "Hero", "position": [-3, 0], "components": [
            {"type": "Body2D", "gravityScale": 0}, {"type": "Mover", "velocity": [5, 0]}],
         "children": [{"name": "Sensor", "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}, {"type": "Recorder", "label": "sensor"}]}]},
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}]}]})");
    // 0.1 a step: the edges meet at the 25th.
    g.steps(24);
    // After 24 steps the hero is at x = -0.6 and the edges are 0.1 apart.
    EXPECT_TRUE(Recorder::journal.empty());
    // At x = -0.5 the edges just meet. A child collider that followed its parent's body one step
    // late would miss this step. Only the sensor has a recorder, hence the single entry.
    g.steps(1);
    EXPECT_EQ(Recorder::journal, (Journal{"sensor enter Zone"}));
}

TEST(PhysicsScripts, AVelocitySetBeforeTheBodyIsShownIsKept) {
    PhysicsGame g;
    g.load(
        R"({"objects": [{"name": "Box", "active": false, "components": [{"type": "Body2D", "gravityScale": 0}]}]})");
    auto* body = g.obj("/Box").getComponent<Body2D>();
    // Set while the object is inactive, so the component has to remember the value until the
    // object is shown.
    body->setVelocity({2, 0});
    g.obj("/Box").setActive(true);
    // One second at 2 units per second ends at x = 2.
    g.steps(50);
    EXPECT_NEAR(g.at("/Box").x, 2, 1e-4);
}

// A component entry that must be refused, and a piece of text the error must contain.
struct BadField {
    const char* name;
    std::string component;
    std::string message;
};

class PhysicsSceneFile : public ::testing::TestWithParam<BadField> {};

TEST_P(PhysicsSceneFile, BadValuesAreErrorsNamingTheFileTheObjectAndTheField) {
    PhysicsGame g;
    // The object is nested so that the error has to give its full path, not just its own name.
    std::string json = fmt::format(R"({{"objects": [{{"name": "Holder", "children": [
        {{"name": "Thing", "components": [{}]}}]}}]}})",
                                   GetParam().component);
    try {
        g.load(json);
        // Reached only if loading succeeds; it records the failure and leaves the test. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("physics.json"), std::string::npos) << what;
        EXPECT_NE(what.find("/Holder/Thing"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// A size of zero is refused just like a negative one, although scaling an object to nothing while
// the game runs is allowed and simply ends its contacts.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSceneFile,
    ::testing::Values(BadField{"UnknownBodyType", R"({"type": "Body2D", "bodyType": "Flying"})",
                               "Body2D: bodyType \"Flying\" is not static, kinematic or dynamic"},
                      BadField{"EmptyBox", R"({"type": "BoxCollider2D", "size": [0, 1]})",
                               "BoxCollider2D: size [0, 1] must be positive"},
                      BadField{"NegativeBox", R"({"type": "BoxCollider2D", "size": [2, -1]})",
                               "size [2, -1] must be positive"},
                      BadField{"GravityNotAPair", R"({"type": "PhysicsWorld", "gravity": 9.81})",
                               "PhysicsWorld.gravity"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace

} // namespace umbra::test
