#include "engine/ui/UiSystem.h"
#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

namespace umbra::test {

namespace {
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
         R"(inline.json: object "/A", components: unknown class "Nope")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
         R"(inline.json: object "/A", Probe.lable: unknown field)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": 3}]}]})",
         R"(inline.json: object "/A", Probe.label: expected a string)"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "other": "/C"}]}]}]})",
         R"(inline.json: object "/A/B", Probe.other: no object at "/C")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Ping"}]}]}]})",
         R"(inline.json: object "/A", Button.onClick[0]: "/A" has no Probe)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Count"}]}]}]})",
         R"(inline.json: object "/A", Button.onClick[0]: Probe.Count needs an argument (int))"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "/A", "call": "Probe.Pong"}]}]}]})",
         R"(inline.json: object "/A", Button.onClick[0]: Probe has no method "Pong")"},
        {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
         R"(inline.json: object "/A", layer: no layer named "Nowhere")"},
        {R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "R", "components": [{"type": "Probe", "other": "/A"}]}]})",
         R"(object "/R", Probe.other: more than one object at "/A")"},
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "inline.json:2:"},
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
    auto& t = g.script("/Target");
    EXPECT_EQ(t.other.get(), g.game.findPath("/Canvas/Go"));
    EXPECT_EQ(g.game.findPath("/Target")->tag(), "Hero");
    g.game.ui().pointerDown({100, 50});
    g.game.ui().pointerUp({100, 50});
    g.frames(1);
    EXPECT_NE(std::find(Probe::journal.begin(), Probe::journal.end(), "t.Count7"), Probe::journal.end());
}

TEST(SceneLoader, IncludedPanelsJoinTheSceneAtItsRootWithTheirReferences) {
    ProbeGame g;
    std::string dir = std::string(UMBRA_TEST_DIR) + "/fixtures/engine/";
    g.game.adopt(SceneLoader(probeRegistry()).load(dir + "with_prefab.json", g.game));
    EXPECT_EQ(g.script("/Owner").other.get(), g.game.findPath("/Panel"));
    EXPECT_EQ(g.script("/Panel").other.get(), g.game.findPath("/Panel/Inner"));
    EXPECT_THROW(SceneLoader(probeRegistry())
                     .loadText(R"({"objects": [{"include": "nowhere.json"}]})", dir + "inline.json", g.game),
                 SceneError);
}

TEST(SceneLoader, EveryBuildListSceneOfTheFixturesResolvesOrFailsCleanly) {
    ProbeGame g;
    SceneLoader loader(probeRegistry());
    EXPECT_NO_THROW(loader.load(*g.game.buildList().scenePath(0), g.game));
    EXPECT_THROW(loader.load(*g.game.buildList().scenePath(2), g.game), SceneError);
    EXPECT_THROW(g.game.startScene(5), SceneError);
}

} // namespace umbra::test
