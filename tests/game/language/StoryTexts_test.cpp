#include "engine/ui/Widgets.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiText.h"
#include "tests/game/language/SceneTextRules.h"
#include "tests/game/links/RecordingGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace umbra::test {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const json* componentOf(const json& object, std::string_view type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

struct SceneText {
    std::string where; // file and object path
    std::string english;
    std::optional<std::string> farsi;
};

void collect(const json& objects, const std::string& file, const std::string& parent,
             std::vector<SceneText>& out) {
    for (const json& o : objects) {
        if (o.contains("include")) {
            // The included file is read on its own; what the entry adds to it is the scene's.
            const std::string root = parent + "/" + o.value("as", o.value("root", ""));
            if (o.contains("children")) collect(o["children"], file, root, out);
            if (o.contains("set"))
                for (const auto& [below, object] : o["set"].items())
                    if (object.contains("children"))
                        collect(object["children"], file, root + "/" + below, out);
            continue;
        }
        const std::string path = parent + "/" + o.value("name", "");
        if (const json* text = componentOf(o, "Text")) {
            SceneText t{file + ": " + path, text->value("text", ""), std::nullopt};
            if (const json* farsi = componentOf(o, "FarsiText")) t.farsi = farsi->value("Line", "");
            out.push_back(std::move(t));
        }
        if (o.contains("children")) collect(o["children"], file, path, out);
    }
}

// Every text of episode two's scene files, the shared panels and the puzzle panels.
std::vector<SceneText> episodeTwoTexts() {
    std::vector<SceneText> texts;
    const fs::path root = fs::path(UMBRA_TEST_DIR).parent_path() / "scenes" / "episode2";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "build.json") continue;
        std::ifstream in(entry.path());
        const json scene = json::parse(in, nullptr, true, /*ignore_comments=*/true);
        collect(scene["objects"], fs::relative(entry.path(), root).string(), "", texts);
    }
    return texts;
}

} // namespace

TEST(StoryTexts, EveryEnglishTextOfEpisodeTwoHasAFarsiLine) {
    std::string missing;
    for (const SceneText& t : episodeTwoTexts())
        if (!t.farsi && hasLatinLetter(t.english)) missing += "\n  " + t.where + ": \"" + t.english + "\"";
    EXPECT_TRUE(missing.empty()) << "texts without a FarsiText:" << missing;
}

TEST(StoryTexts, FarsiLinesAvoidWhatTheDisplayFormCannotShow) {
    std::string bad;
    for (const SceneText& t : episodeTwoTexts())
        if (t.farsi && displayFormCannotShow(*t.farsi)) bad += "\n  " + t.where + ": \"" + *t.farsi + "\"";
    EXPECT_TRUE(bad.empty()) << "Farsi lines the display form cannot show:" << bad;
}

TEST(StoryTexts, TheFlagChoosesTheLineAndFarsiMirrorsItsAnchor) {
    struct Case {
        std::optional<int> flag;
        int alignment;
        bool farsi;
        int shownAlignment;
    };
    const Case cases[] = {
        {std::nullopt, 3, true, 5}, {0, 3, true, 5},  {0, 4, true, 4}, {0, 8, true, 6}, {0, 0, true, 2},
        {1, 3, false, 3},           {2, 3, false, 3},
    };
    for (const Case& c : cases) {
        RecordingGame g;
        if (c.flag) g.save.set(keys::EnglishLanguage, *c.flag);
        g.load(
            R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "Gear box", "alignment": )" +
            std::to_string(c.alignment) + R"(}, {"type": "FarsiText", "Line": "جعبه دنده"}]}]})");
        g.frames(1);
        const Text& text = *g.game.findPath("/Label")->getComponent<Text>();
        EXPECT_EQ(text.text, c.farsi ? toDisplayForm("جعبه دنده") : "Gear box") << c.alignment;
        EXPECT_EQ(text.alignment, c.shownAlignment) << c.alignment;
    }
}

// Episode one's language buttons switch the flag in the middle of a scene; a value other than 0 or 1
// leaves the line as it is.
TEST(StoryTexts, ALineFollowsTheFlagWhileItIsShown) {
    RecordingGame g;
    g.save.set(keys::EnglishLanguage, 1);
    g.load(
        R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "Gear box", "alignment": 3},
        {"type": "FarsiText", "Line": "جعبه دنده"}]}]})");
    g.frames(1);
    const Text& text = *g.game.findPath("/Label")->getComponent<Text>();
    const std::pair<int, std::pair<std::string, int>> steps[] = {
        {0, {toDisplayForm("جعبه دنده"), 5}},
        {2, {toDisplayForm("جعبه دنده"), 5}},
        {1, {"Gear box", 3}},
        {0, {toDisplayForm("جعبه دنده"), 5}},
    };
    for (const auto& [flag, shown] : steps) {
        g.save.set(keys::EnglishLanguage, flag);
        g.frames(1);
        EXPECT_EQ(text.text, shown.first) << flag;
        EXPECT_EQ(text.alignment, shown.second) << flag;
    }
}

TEST(StoryTexts, AFarsiLineWithoutItsTextOrWordsIsALoadError) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "FarsiText", "Line": "جعبه"})",
         "fixture.json: object \"/Label\", FarsiText: a Farsi line needs a Text on its object"},
        {R"({"type": "Text", "text": "Gear box"}, {"type": "FarsiText", "Line": ""})",
         "fixture.json: object \"/Label\", FarsiText: Line is empty"},
    };
    for (const auto& [components, message] : cases) {
        RecordingGame g;
        try {
            g.load(R"({"objects": [{"name": "Label", "components": [)" + components + "]}]}");
            ADD_FAILURE() << "loaded: " << components;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

} // namespace umbra::test
