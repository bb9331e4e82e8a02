/*
 * Runs the scene checks on two levels: checkScenes on build lists written to a temporary folder,
 * where the exact problems are known, and checkEpisodeScenes on the scenes of episodes 1 and 2,
 * where none are expected. Both return a list of messages that is empty when all is well.
 */
#include "app/cli/ScenesCommand.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;

// Doubled braces are literal ones to fmt. The line breaks matter: Slot stands on the third line of
// the text, which the expected "misspelt.json:3" counts on.
std::string sceneWithArea(const std::string& tag) {
    return fmt::format(R"({{"objects": [
  {{"name": "Book", "components": [{{"type": "Book_Puzzle_1"}}]}},
  {{"name": "Slot", "tag": "{}", "components": [{{"type": "BoxCollider2D", "isTrigger": true}}]}}
]}})",
                       tag);
}

} // namespace

// A build list is checked whole: every problem of every scene, each named by its file and line.
TEST(ScenesCheck, ABuildListReportsEveryProblemOfEveryScene) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("umbravale_scenes_check_{}", ::getpid());
    fs::create_directories(dir);
    // The stream closes when the statement ends, so each file is complete before a list is loaded.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("good.json", sceneWithArea("Book_1_Puzzle"));
    write("misspelt.json", sceneWithArea("Book_1_Puzle"));
    write("broken.json", R"({"objects": [
  {"name": "A", "components": [{"type": "Nope"}]},
  {"name": "B", "components": [{"type": "BoxCollider2D", "isTrigger": "yes"}]}
]})");
    write("good_list.json", R"({"episode": 2, "scenes": ["good.json", "good.json"]})");
    // The good scene between two bad ones must add nothing and must not end the check.
    write("bad_list.json", R"({"episode": 2, "scenes": ["misspelt.json", "good.json", "broken.json"]})");

    EXPECT_EQ(checkScenes(BuildList::load(dir / "good_list.json")), std::vector<std::string>{});
    std::string d = dir.string();
    // Comparing whole vectors also fixes the order, that of the list and then of the lines, and
    // rules out extra messages.
    EXPECT_EQ(
        checkScenes(BuildList::load(dir / "bad_list.json")),
        (std::vector<std::string>{
            fmt::format(R"({}/misspelt.json:3: object "/Slot", tag: "Book_1_Puzle" is compared by no )"
                        R"(script of this scene)",
                        d),
            fmt::format(R"({}/broken.json:2: object "/A", components: unknown class "Nope")", d),
            fmt::format(R"({}/broken.json:3: object "/B", BoxCollider2D.isTrigger: expected true or false)",
                        d)}));
    fs::remove_all(dir);
}

// What `umbravale scenes --check` runs, so that the suite refuses what the command refuses.
TEST(ScenesCheck, EverySceneOfBothEpisodesPasses) {
    for (int episode = 1; episode <= 2; ++episode) {
        // Adds the episode number to a failure, which would otherwise not tell the two rounds
        // apart.
        SCOPED_TRACE(episode);
        EXPECT_EQ(checkEpisodeScenes(episode), std::vector<std::string>{});
    }
}

} // namespace umbra::test
