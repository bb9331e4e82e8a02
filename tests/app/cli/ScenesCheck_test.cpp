#include "app/cli/ScenesCommand.h"
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;

// A book piece, whose script compares its slot's tag, and the slot, a trigger area or a solid body.
struct Area {
    std::string tag;
    bool trigger = true;
    bool areaActive = true;
    bool pieceActive = true;
    std::string piece = "Book_Puzzle_1";
};

std::string sceneWith(const Area& a) {
    return fmt::format(R"({{"objects": [
  {{"name": "Book", "active": {}, "components": [{{"type": "{}"}}]}},
  {{"name": "Shelf", "children": [
    {{"name": "Slot", "tag": "{}", "active": {},
     "components": [{{"type": "BoxCollider2D", "isTrigger": {}}}]}}]}}
]}})",
                       a.pieceActive, a.piece, a.tag, a.areaActive, a.trigger);
}

std::string check(const Area& a) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, BuildList{});
    return checkTriggerTags(SceneLoader(gameRegistry()).loadText(sceneWith(a), "fixture.json", game),
                            "fixture.json");
}

} // namespace

TEST(ScenesCheck, TriggerAreaTagsMustBeComparedByAScriptOfTheScene) {
    const std::string misspelt =
        R"(fixture.json: /Shelf/Slot: tag "Book_1_Puzle" is compared by no script of this scene)";
    struct Case {
        const char* what;
        Area area;
        std::string problem;
    };
    const Case cases[] = {
        {"the tag its piece compares", {"Book_1_Puzzle"}, ""},
        {"a misspelt tag", {"Book_1_Puzle"}, misspelt},
        {"a misspelt tag on an inactive area", {"Book_1_Puzle", true, false}, misspelt},
        {"a solid body is no area", {"Book_1_Puzle", false}, ""},
        {"an untagged area", {"Untagged"}, ""},
        {"the hero's own body", {"Player"}, ""},
        {"a piece on an inactive object still compares", {"Book_1_Puzzle", true, true, false}, ""},
        {"only scripts of this scene count",
         {"Book_1_Puzzle", true, true, true, "Book_Puzzle_2"},
         R"(fixture.json: /Shelf/Slot: tag "Book_1_Puzzle" is compared by no script of this scene)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(check(c.area), c.problem);
    }
}

// The build list is checked scene by scene: the first scene with a dead area stops it, named by its file.
TEST(ScenesCheck, ABuildListStopsAtTheSceneWithADeadArea) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("umbravale_scenes_check_{}", ::getpid());
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("good.json", sceneWith({"Book_1_Puzzle"}));
    write("misspelt.json", sceneWith({"Book_1_Puzle"}));
    write("good_list.json", R"({"episode": 2, "scenes": ["good.json", "good.json"]})");
    write("misspelt_list.json", R"({"episode": 2, "scenes": ["good.json", "misspelt.json", "good.json"]})");

    EXPECT_EQ(checkScenes(BuildList::load(dir / "good_list.json")), "");
    EXPECT_EQ(checkScenes(BuildList::load(dir / "misspelt_list.json")),
              fmt::format(R"({}: /Shelf/Slot: tag "Book_1_Puzle" is compared by no script of this scene)",
                          (dir / "misspelt.json").string()));
    fs::remove_all(dir);
}

// What `umbravale scenes --check` runs, so that the suite refuses what the command refuses.
TEST(ScenesCheck, EverySceneOfBothEpisodesPasses) {
    for (int episode = 1; episode <= 2; ++episode) {
        SCOPED_TRACE(episode);
        EXPECT_EQ(checkEpisodeScenes(episode), "");
    }
}

} // namespace umbra::test
