/*
 * Checks formatSceneText by comparing whole texts: one packed scene against its expected layout,
 * then each shipped JSON file against itself before and after formatting. The shipped files are
 * compared as parsed values and as lists of line comments, since their layout may change but their
 * content may not. Both tests also format the result again, which must change nothing. Broken
 * input must end in a SceneError whose message gives file, line and column.
 */
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFormat.h"
#include "game/GameFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// Takes each line from its first "//" to its end, so the lists compare the text and order of
// comments but not their indentation.
std::vector<std::string> comments(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find("//"); at != std::string::npos) found.push_back(line.substr(at));
    return found;
}

} // namespace

TEST(SceneFormat, LaysOutObjectsAsBlocksAndComponentsALine) {
    // Besides nesting, this input holds details that must survive: the spelling 2.50, a blank line
    // between objects, a comment after a comma and an empty list.
    const std::string packed = R"(// The header stays.
{"objects": [
  // The camera.
  {"name": "Main Camera", "position": [-200, 2.50, -10], "components": [{"type": "Camera", "orthographicSize": 12},
      {"type": "FollowCamera", "follow": "/Darvik", "orthographicSize": 12, "deadZoneWidth": 0, "deadZoneHeight": 0, "softZoneWidth": 0.8}]},

  {"include": "prefabs/hud.json", "set": {"Left": {"active": false}}},
  {"name": "Menu", "children": [], "components": [
    {"type": "Text", "text": "A long line that does not fit, so it opens into one key a line, as it does in a scene"},
    {"type": "Button", "onClick": [{"target": "/Menu", "call": "Menu.Open"}]}, // opens it
    {"type": "Text", "text": "Back", "FarsiText": "بازگشت به منوی اصلی بازی که بسیار طولانی است"}
  ]}
]}
)";
    // A component stays on one line if it fits, while other objects open even when short, as "set"
    // does. Width goes by characters, not bytes: the Farsi line has about 100 characters but over
    // 130 bytes and stays whole, while the first Text component, about 120 of each, is opened.
    const std::string laidOut = R"(// The header stays.
{
  "objects": [
    // The camera.
    {
      "name": "Main Camera",
      "position": [-200, 2.50, -10],
      "components": [
        {"type": "Camera", "orthographicSize": 12},
        {
          "type": "FollowCamera",
          "follow": "/Darvik",
          "orthographicSize": 12,
          "deadZoneWidth": 0,
          "deadZoneHeight": 0,
          "softZoneWidth": 0.8
        }
      ]
    },

    {
      "include": "prefabs/hud.json",
      "set": {
        "Left": {
          "active": false
        }
      }
    },
    {
      "name": "Menu",
      "children": [],
      "components": [
        {
          "type": "Text",
          "text": "A long line that does not fit, so it opens into one key a line, as it does in a scene"
        },
        {"type": "Button", "onClick": [{"target": "/Menu", "call": "Menu.Open"}]}, // opens it
        {"type": "Text", "text": "Back", "FarsiText": "بازگشت به منوی اصلی بازی که بسیار طولانی است"}
      ]
    }
  ]
}
)";
    EXPECT_EQ(formatSceneText(packed, "packed.json"), laidOut);
    EXPECT_EQ(formatSceneText(laidOut, "laid_out.json"), laidOut);
}

// Formatting changes only the layout: each file reads as the same JSON with the same comments, so every
// scene loads as it did, and a second pass changes nothing.
TEST(SceneFormat, EveryShippedSceneFileKeepsItsValueAndComments) {
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(scenesRoot())) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        const std::string text = read(e.path());
        const std::string formatted = formatSceneText(text, e.path().string());
        // The last argument makes the parser skip comments, which is why they are compared
        // separately below.
        EXPECT_EQ(nlohmann::json::parse(formatted, nullptr, true, true),
                  nlohmann::json::parse(text, nullptr, true, true));
        EXPECT_EQ(comments(formatted), comments(text));
        EXPECT_EQ(formatSceneText(formatted, e.path().string()), formatted);
        ++files;
    }
    // Guards against a pass that checked nothing, as with a wrong or nearly empty scenes folder.
    EXPECT_GT(files, 50);
}

TEST(SceneFormat, TextThatIsNotJsonIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Columns count from 1 and point at the offending character. In the second case the comma is
    // at column 15 and the error names the brace after it, at 16. An unclosed string or comment is
    // reported where it starts, so the open string gives column 10, its opening quote.
    const Case cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\"}\n  {\"name\": \"B\"}]}", "bad.json:3:3: expected ',' or ']'"},
        {"{\"objects\": [\n  {\"name\": \"A\",}]}",
         "bad.json:2:16: a comma before the end of a list or object"},
        {"{\"objects\": []}\n}", "bad.json:2:1: text after the end of the scene"},
        {"{\"objects\": [\n/* open", "bad.json:2:1: a comment that never ends"},
        {"{\"name\": \"A", "bad.json:1:10: a string that never ends"},
        {"", "bad.json:1:1: unexpected end of the scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            formatSceneText(c.text, "bad.json");
            ADD_FAILURE() << "formatted";
        } catch (const SceneError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

} // namespace umbra::test
