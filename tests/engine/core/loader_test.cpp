/*
 * Checks that scene files become objects with their fields, references and bindings, and that a
 * faulty file is refused with a message naming file, line, object and field. Loading has two steps
 * here: SceneLoader builds a scene from text or a file, and the game adopts it. Includes get the
 * most attention, as their paths are rewritten when a panel takes a new name and the host may set
 * fields over it. Fixtures lie under tests/fixtures/engine, and two tests write files of their own
 * into the temp directory.
 */
#include "engine/scene/BuildList.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/core/Probe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {
long count(const std::string& entry) {
    return std::count(Probe::journal.begin(), Probe::journal.end(), entry);
}

// Loads the text into a fresh game and gives the SceneError's message, or "loaded" if there was
// none. On an error it also checks that the game holds no objects.
std::string loadError(const std::string& json) {
    ProbeGame g;
    try {
        g.load(json);
    } catch (const SceneError& e) {
        EXPECT_TRUE(g.game.objects().empty()) << "a bad file must not half-load";
        return e.what();
    }
    return "loaded";
}
} // namespace

TEST(SceneLoader, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         R"(inline.json:1: object "/A", components: unknown class "Nope")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
         R"(inline.json:1: object "/A", Probe.lable: unknown field)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": 3}]}]})",
         R"(inline.json:1: object "/A", Probe.label: expected a string)"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "other": "/C"}]}]}]})",
         R"(inline.json:1: object "/A/B", Probe.other: no object at "/C")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Ping"}]}]}]})",
         R"(inline.json:1: object "/A", Button.onClick[0]: "/A" has no Probe)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Count"}]}]}]})",
         R"(inline.json:1: object "/A", Button.onClick[0]: Probe.Count needs an argument (int))"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Pong"}]}]}]})",
         R"(inline.json:1: object "/A", Button.onClick[0]: Probe has no method "Pong")"},
        {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
         R"(inline.json:1: object "/A", layer: no layer named "Nowhere")"},
        {R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "R", "components": [{"type": "Probe", "other": "/A"}]}]})",
         R"(object "/R", Probe.other: more than one object at "/A")"},
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "inline.json:2:"},
        {R"({"objects": [{"name": "A", "position": [1e400, 0]}]})",
         "inline.json: [json.exception.out_of_range.406]"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Timeline", "loop": true}]}]})",
         R"(inline.json:1: object "/A", Timeline: a looping timeline needs a duration above 0)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Parallax", "factor": 1.5}]}]})",
         R"(inline.json:1: object "/A", Parallax: factor is not from 0 to 1)"},
    };
    for (const auto& c : cases)
        EXPECT_NE(loadError(c.json).find(c.message), std::string::npos) << loadError(c.json);
}

TEST(SceneLoader, ReadsFieldsReferencesAndBindingsWithComments) {
    ProbeGame g;
    g.load(R"({
        // comments are allowed
        "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Go", "position": [100, 50, 0], "size": [80, 40],
             "components": [{"type": "Button", "onClick": [{"target": "/Target", "call": "Probe.Count", "arg": 7}]}]}]},
        {"name": "Target", "tag": "Hero", "components": [{"type": "Probe", "label": "t", "other": "/Canvas/Go"}]}]})");
    // The reference written as "/Canvas/Go" must be the very object that the path finds.
    auto& t = g.script("/Target");
    EXPECT_EQ(t.other.get(), g.game.findPath("/Canvas/Go"));
    EXPECT_EQ(g.game.findPath("/Target")->tag(), "Hero");
    // The point is the button's own position, so pressing and releasing there is a click. Its
    // binding carries the argument 7, which the probe records as "t.Count7".
    g.game.ui().pointerDown({100, 50});
    g.game.ui().pointerUp({100, 50});
    g.frames(1);
    EXPECT_NE(std::find(Probe::journal.begin(), Probe::journal.end(), "t.Count7"), Probe::journal.end());
}

TEST(SceneLoader, IncludedPanelsJoinTheSceneAtItsRootWithTheirReferences) {
    ProbeGame g;
    std::string dir = std::string(UMBRA_TEST_DIR) + "/fixtures/engine/";
    g.game.adopt(SceneLoader(probeRegistry()).load(dir + "with_prefab.json", g.game));
    // The host's reference reaches the included panel at the root, and the panel's own reference
    // reaches its child.
    EXPECT_EQ(g.script("/Owner").other.get(), g.game.findPath("/Panel"));
    EXPECT_EQ(g.script("/Panel").other.get(), g.game.findPath("/Panel/Inner"));
    // An included file that does not exist must end in a SceneError, not in an error of the file
    // system or a scene without the panel.
    EXPECT_THROW(SceneLoader(probeRegistry())
                     .loadText(R"({"objects": [{"include": "nowhere.json"}]})", dir + "inline.json", g.game),
                 SceneError);
}

// The host of tests/fixtures/engine/prefabs/track.json: its own "Canvas" and "Hero", the panel taken
// under another name, inactive, with a field and a child of the host's.
const char* kHost = R"({"objects": [
    {"name": "Canvas"},
    {"name": "Hero", "components": [{"type": "Probe", "label": "hero"}]},
    {"include": "prefabs/track.json", "root": "Canvas", "as": "TrackPanel", "active": false,
     "set": {"Logic": {"components": [{"type": "Probe", "label": "host logic"}]},
             "Clock": {"children": [{"name": "Extra"}]}}},
    {"name": "Owner", "components": [{"type": "Probe", "other": "/TrackPanel/Logic"}]}]})";

TEST(SceneLoader, AnIncludeTakesOneRootUnderANameWithItsPathsAndTheHostsSettings) {
    ProbeGame g;
    std::string dir = std::string(UMBRA_TEST_DIR) + "/fixtures/engine/";
    // The text comes from kHost; the path passed with it gives the folder in which
    // "prefabs/track.json" is looked up, and the name used in errors.
    g.game.adopt(SceneLoader(probeRegistry()).loadText(kHost, dir + "host.json", g.game));
    GameObject* panel = g.game.findPath("/TrackPanel");
    ASSERT_NE(panel, nullptr);
    // The host's "active" applies to the panel's root, yet the paths below it can still be found
    // while it is hidden.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(g.game.findPath("/TrackPanel/Clock/Extra")->parent(), g.game.findPath("/TrackPanel/Clock"));
    EXPECT_EQ(g.script("/Owner").other.get(), g.game.findPath("/TrackPanel/Logic"));
    // Inside the panel, references follow the new name: the root was taken as "Canvas", and this
    // one now ends under "/TrackPanel". The host has a "/Canvas" of its own, so a path left
    // unchanged would look in the wrong tree.
    EXPECT_EQ(g.script("/TrackPanel/Logic").other.get(), g.game.findPath("/TrackPanel/Mark"));
    EXPECT_EQ(g.script("/TrackPanel/Logic").label, "host logic");

    // The panel has to be active, and a frame has to pass, before its button is pressed and its
    // timeline plays.
    panel->setActive(true);
    g.frames(1);
    g.game.ui().pointerDown({100, 100});
    g.game.ui().pointerUp({100, 100});
    // 40 frames of 1/60 s are about 0.67 s, in which the timeline has to reach its events.
    g.frames(40);
    EXPECT_EQ(count("host logic.Ping"), 1) << "the button's binding follows the panel's name";
    EXPECT_FALSE(g.game.findPath("/TrackPanel/Mark")->activeSelf()) << "so does the timeline's event";
    EXPECT_EQ(count("hero.Ping"), 1) << "the stand-in's path reaches the host's hero";
    EXPECT_EQ(count("stand-in.Ping"), 0);
}

// A scene's settings over an included panel: a reference set again replaces the included one, even
// with null, and "addComponents" adds what the panel lacks ("components" only sets, see below).
TEST(SceneLoader, AnIncludeSetsReferencesAgainAndAddsComponents) {
    ProbeGame g;
    const char* host = R"({"objects": [
        {"name": "Hero", "components": [{"type": "Probe"}]},
        {"include": "prefabs/track.json", "root": "Canvas",
         "set": {"Logic": {"components": [{"type": "Probe", "other": null}]},
                 "Mark": {"addComponents": [{"type": "Probe", "label": "added", "other": "/Hero"}]}}}]})";
    std::string dir = std::string(UMBRA_TEST_DIR) + "/fixtures/engine/";
    g.game.adopt(SceneLoader(probeRegistry()).loadText(host, dir + "host.json", g.game));
    // The host wrote null, so the reference must be empty and not the "Mark" that the panel sets
    // for itself.
    EXPECT_EQ(g.script("/Canvas/Logic").other.get(), nullptr);
    // "Mark" gets its Probe through "addComponents", and the added reference is resolved against
    // the host's objects.
    EXPECT_EQ(g.script("/Canvas/Mark").label, "added");
    EXPECT_EQ(g.script("/Canvas/Mark").other.get(), g.game.findPath("/Hero"));
}

TEST(SceneLoader, IncludesThatCannotBePlacedAreRefusedNamingTheFiles) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"objects": [{"include": "prefabs/track.json", "as": "X"}]})",
         R"(host.json:1: scene, include.as: )"},
        {R"({"objects": [{"include": "prefabs/track.json", "root": "Nope"}]})", R"(has no root "Nope")"},
        {R"({"objects": [{"include": "prefabs/panel.json"}, {"name": "Panel"}]})",
         R"(host.json:1: scene, include: )"},
        {R"({"objects": [{"include": "prefabs/track.json", "root": "Canvas", "as": "X"}]})",
         R"(track.json:37: object "/X/Clock", Timeline.events[1].call[0]: no object at "/Hero")"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Probe"}]},
            {"include": "prefabs/track.json", "root": "Canvas", "set": {"Nope": {"active": false}}}]})",
         R"(host.json:2: object "/Canvas", set.Nope: no object at "/Canvas/Nope")"},
        {R"({"objects": [{"name": "Hero", "components": [{"type": "Probe"}]},
            {"include": "prefabs/track.json", "root": "Canvas", "set": {"Mark": {"components": [{"type": "Timeline"}]}}}]})",
         R"(host.json:2: object "/Canvas/Mark", components: no Timeline to set)"},
        {R"({"objects": [{"include": "prefabs/panel.json", "name": "Other"}]})",
         R"(object "/Panel", name: an included object keeps its name)"},
        {R"({"objects": [{"include": "prefabs/loop.json"}]})", "files include each other too deeply"},
    };
    std::string dir = std::string(UMBRA_TEST_DIR) + "/fixtures/engine/";
    for (const auto& c : cases) {
        // Each case gets its own game, so nothing carries over from the one before.
        ProbeGame g;
        // If no error comes, this word stays, and the search for the message fails and prints it.
        std::string error = "loaded";
        try {
            SceneLoader(probeRegistry()).loadText(c.json, dir + "host.json", g.game);
        } catch (const SceneError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Checking goes on past each problem: every one of the file, each at its line, where loading stops at the
// first.
TEST(SceneLoader, ACheckReportsEveryProblemOfTheFileAtItsLine) {
    const auto file = std::filesystem::temp_directory_path() / "umbravale_check_every_problem.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the check opens it.
    std::ofstream(file) << R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "lable": "x"}]},
  {"name": "B", "layer": "Nowhere", "components": [{"type": "Nope"}]},
  {"name": "C",
   "components": [{"type": "Probe", "other": "/Nowhere"}]}
]})";
    ProbeGame g;
    const std::string f = file.string();
    EXPECT_EQ(SceneLoader(probeRegistry()).check(file, g.game, -1).problems,
              (std::vector<std::string>{f + R"(:2: object "/A", Probe.lable: unknown field)",
                                        f + R"(:3: object "/B", layer: no layer named "Nowhere")",
                                        f + R"(:3: object "/B", components: unknown class "Nope")",
                                        f + R"(:5: object "/C", Probe.other: no object at "/Nowhere")"}));
    // The same file makes load throw, where check returned its findings as a list.
    EXPECT_THROW(SceneLoader(probeRegistry()).load(file, g.game), SceneError);
    std::filesystem::remove(file);
}

// The build list's scene 0 must load and its scene 2 must fail with a SceneError, as must starting
// scene 5. Loaded scenes are not adopted, so the game's objects stay as they were.
TEST(SceneLoader, EveryBuildListSceneOfTheFixturesResolvesOrFailsCleanly) {
    ProbeGame g;
    SceneLoader loader(probeRegistry());
    EXPECT_NO_THROW(loader.load(*g.game.buildList().scenePath(0), g.game));
    EXPECT_THROW(loader.load(*g.game.buildList().scenePath(2), g.game), SceneError);
    EXPECT_THROW(g.game.startScene(5), SceneError);
}

TEST(BuildList, AMalformedListIsRefusedNamingItsFile) {
    const auto file = std::filesystem::temp_directory_path() / "umbravale_bad_build.json";
    // One text breaks off in the middle of a list, the other is well formed but holds a number
    // beyond the range of a double. Both must come out as a SceneError, not as the JSON library's
    // own exception.
    for (const char* text : {R"({"scenes": [)", R"({"episode": 1e400, "scenes": []})"}) {
        // Opening the stream again empties the file, so the second text replaces the first.
        std::ofstream(file) << text;
        try {
            BuildList::load(file);
            ADD_FAILURE() << "loaded: " << text;
        } catch (const SceneError& e) {
            // A search backwards from position 0 can match only at the start, so the message has
            // to begin with the file's path.
            EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
        }
    }
    std::filesystem::remove(file);
}

} // namespace umbra::test
