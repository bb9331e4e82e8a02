/*
 * Checks the Farsi lines that scenes carry in FarsiText components beside their English Text. Two
 * tests load episode two's scenes through episodeTwoTexts and look for missing or undrawable
 * lines. The others load a one-label scene from JSON and follow the text as the saved flag, the
 * first frame and convertFarsiTexts act on it, or expect the load to fail.
 */
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "game/ScriptRegistry.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiText.h"
#include "tests/game/language/SceneTextRules.h"
#include "tests/game/links/RecordingGame.h"

#include <gtest/gtest.h>
#include <optional>

namespace umbra::test {

namespace {

struct SceneText {
    std::string where; // file and object path
    std::string english;
    // Nothing here means that the object has a Text but no FarsiText; the two content tests depend
    // on that difference.
    std::optional<std::string> farsi;
};

// Every text of episode two's scenes as the loader builds them: the scene's own objects and those of
// the shared panels and puzzle panels it includes, with what each include adds.
std::vector<SceneText> episodeTwoTexts() {
    std::vector<SceneText> texts;
    RecordingGame g;
    const BuildList list = episodeBuildList(2);
    for (int i = 0; i < list.size(); ++i) {
        const auto path = list.scenePath(i);
        // A build list entry may have no scene path; it is passed over.
        if (!path) continue;
        const std::string file = path->filename().string();
        for (const auto& object : SceneLoader(gameRegistry()).load(*path, g.game)) {
            const Text* text = object->getComponent<Text>();
            if (!text) continue;
            SceneText t{file + ": " + object->path(), text->text, std::nullopt};
            if (const FarsiText* farsi = object->getComponent<FarsiText>()) t.farsi = farsi->Line;
            texts.push_back(std::move(t));
        }
    }
    return texts;
}

} // namespace

TEST(StoryTexts, EveryEnglishTextOfEpisodeTwoHasAFarsiLine) {
    // Offending texts are gathered into one string, so a single run names them all. Texts without
    // Latin letters, such as bare numbers or punctuation, need no Farsi line.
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
    // Farsi swaps the outer two alignments in each row of three: 3 becomes 5, 8 becomes 6 and 0
    // becomes 2, while the middle one, 4, stays. An absent flag acts like 0, and 2 leaves the
    // scene's English and its alignment.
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
        // The line is chosen when the scripts start, so a frame must run before the text is read.
        g.frames(1);
        const Text& text = *g.game.findPath("/Label")->getComponent<Text>();
        EXPECT_EQ(text.text, c.farsi ? toDisplayForm("جعبه دنده") : "Gear box") << c.alignment;
        EXPECT_EQ(text.alignment, c.shownAlignment) << c.alignment;
    }
}

// Episode one's language buttons switch the flag in the middle of a scene; a value other than 0 or 1
// leaves the line as it is.
TEST(StoryTexts, ALineShowsTheFlagAtItsStartThenChangesOnlyWithTheScenesConversion) {
    RecordingGame g;
    g.save.set(keys::EnglishLanguage, 0);
    g.load(
        R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "Gear box", "alignment": 3},
        {"type": "FarsiText", "Line": "جعبه دنده"}]}]})");
    g.frames(1);
    // One reference serves the whole test: the frames and conversions below change this same Text
    // in place.
    const Text& text = *g.game.findPath("/Label")->getComponent<Text>();
    const std::string farsi = toDisplayForm("جعبه دنده");
    EXPECT_EQ(text.text, farsi);
    // Each step: the flag written, what shows a frame later, and after the scene's conversion.
    struct Step {
        int flag;
        std::string before;
        std::string after;
        int alignment;
    };
    // The order matters, as each step starts from the text the last one left. Writing 1 still
    // shows Farsi a frame later and turns English at the conversion; 2 then changes nothing; 0
    // brings Farsi back with the mirrored alignment 5.
    const Step steps[] = {
        {1, farsi, "Gear box", 3},
        {2, "Gear box", "Gear box", 3},
        {0, "Gear box", farsi, 5},
    };
    for (const auto& step : steps) {
        g.save.set(keys::EnglishLanguage, step.flag);
        g.frames(1);
        EXPECT_EQ(text.text, step.before) << step.flag;
        convertFarsiTexts(g.game);
        EXPECT_EQ(text.text, step.after) << step.flag;
        EXPECT_EQ(text.alignment, step.alignment) << step.flag;
    }
}

TEST(StoryTexts, AFarsiLineWithoutItsTextOrWordsIsALoadError) {
    // The first object has no Text beside its FarsiText, the second has one but an empty Line.
    // Messages are compared whole, so the file, line, object path and component name are part of
    // what is checked.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "FarsiText", "Line": "جعبه"})",
         "fixture.json:1: object \"/Label\", FarsiText: a Farsi line needs a Text on its object"},
        {R"({"type": "Text", "text": "Gear box"}, {"type": "FarsiText", "Line": ""})",
         "fixture.json:1: object \"/Label\", FarsiText: Line is empty"},
    };
    for (const auto& [components, message] : cases) {
        RecordingGame g;
        try {
            g.load(R"({"objects": [{"name": "Label", "components": [)" + components + "]}]}");
            // ADD_FAILURE records the failure and goes on, so the remaining case still runs; FAIL
            // would leave the test.
            ADD_FAILURE() << "loaded: " << components;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

} // namespace umbra::test
