/*
 * Runs the scene checker on files in a temporary folder and compares its complete list of
 * problems, with file and line, to the expected one. Small generated scenes test that a trigger
 * area's tag is compared by some script of the scene. Copies of the real episodes are then checked
 * at right and wrong build indexes, or with a changed level number, to test that the numbers kept
 * in the data lead back to the proper scene.
 */
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/scene_checks/SceneChecks.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;

// A folder of scene files for one test, removed after it.
struct SceneFolder {
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / fmt::format("umbravale_scene_checks_{}", ::getpid());
    SceneFolder() { fs::create_directories(dir); }
    ~SceneFolder() { fs::remove_all(dir); }

    // The problems `scenes --check` finds in the file at build index `index`, named from the folder.
    std::vector<std::string> check(const std::string& name, int index = -1) const {
        // A new in-memory store and game for each check keep one check's state from reaching the
        // next.
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, BuildList{});
        std::vector<std::string> problems =
            SceneLoader(gameRegistry()).check(dir / name, game, index, checkLoadedScene).problems;
        // Cuts the folder and its slash from the front, so expected lines can begin with the bare
        // file name wherever the temporary folder is.
        for (std::string& p : problems)
            if (p.rfind(dir.string() + "/", 0) == 0) p.erase(0, dir.string().size() + 1);
        return problems;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

// A book piece, whose script compares its slot's tag, and the slot, a trigger area or a solid body.
struct Area {
    // The cases fill these members by position, so their order matters: {"Book_1_Puzle", true,
    // false} is a trigger on an inactive slot.
    std::string tag;
    bool trigger = true;
    bool areaActive = true;
    bool pieceActive = true;
    std::string piece = "Book_Puzzle_1";
};

// fmt writes a bool as true or false, which is valid JSON. The slot's tag sits on the fourth line
// of the text, hence the 4 in the expected problems; moving lines here changes that number.
std::string sceneWith(const Area& a) {
    return fmt::format(R"({{"objects": [
  {{"name": "Book", "active": {}, "components": [{{"type": "{}"}}]}},
  {{"name": "Shelf", "children": [
    {{"name": "Slot", "tag": "{}", "active": {},
     "components": [{{"type": "BoxCollider2D", "isTrigger": {}}}]}}]}}
]}})",
                       a.pieceActive, a.piece, a.tag, a.areaActive, a.trigger);
}

std::string lineOf(const std::string& text, const std::string& what) {
    return std::to_string(std::count(text.begin(), text.begin() + long(text.find(what)), '\n') + 1);
}

} // namespace

TEST(SceneChecks, TriggerAreaTagsMustBeComparedByAScriptOfTheScene) {
    const std::string misspelt =
        R"(fixture.json:4: object "/Shelf/Slot", tag: "Book_1_Puzle" is compared by no script of this scene)";
    struct Case {
        const char* what;
        Area area;
        std::string problem;
    };
    // Only the misspelt tag and the tag compared by an absent piece are problems. Inactive objects
    // count on both sides: an inactive area is still checked, and an inactive piece still compares
    // its tag.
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
         R"(fixture.json:4: object "/Shelf/Slot", tag: "Book_1_Puzzle" is compared by no script of this scene)"},
    };
    SceneFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("fixture.json", sceneWith(c.area));
        std::vector<std::string> want;
        if (!c.problem.empty()) want.push_back(c.problem);
        // The whole list is compared, so an extra problem fails the case just as a missing one
        // does.
        EXPECT_EQ(folder.check("fixture.json"), want);
    }
}

// Room 1 keeps its build index in the hero's Level_Number, set in the scene's include of the hero file;
// another number would make Continue open another room.
TEST(SceneChecks, ABuildIndexKeptAsDataMustBeTheScenesOwn) {
    SceneFolder folder;
    // The room includes the hero file, so the whole episode is copied and not just the one scene.
    fs::copy(scenesRoot() / "episode2", folder.dir, fs::copy_options::recursive);
    std::ifstream in(folder.dir / "17_room_1.json");
    std::stringstream buf;
    buf << in.rdbuf();
    std::string room = buf.str();
    ASSERT_NE(room.find("\"Level_Number\": 17,"), std::string::npos);
    EXPECT_EQ(folder.check("17_room_1.json", 17), std::vector<std::string>{});

    // 19 is the length of "Level_Number": 17, with its quotes, space and comma. The new text is
    // equally long, so nothing after it moves.
    room.replace(room.find("\"Level_Number\": 17,"), 19, "\"Level_Number\": 18,");
    folder.write("17_room_1.json", room);
    EXPECT_EQ(folder.check("17_room_1.json", 17),
              std::vector<std::string>{fmt::format(
                  R"(17_room_1.json:{}: object "/Hero", DarvikCharacter_Part2.Level_Number: 18 is not this )"
                  R"(scene's build index 17)",
                  lineOf(room, "\"Level_Number\": 18"))});

    // The park is left unchanged and checked at index 5 although its data says 4. The number is
    // kept in two places, the hero and the saved state, and both must be reported, in this order.
    std::ifstream park(folder.dir / "4_park.json");
    // Empties the buffer, or the park's text would follow the room's and its line numbers would
    // come out too high.
    buf.str("");
    buf << park.rdbuf();
    EXPECT_EQ(
        folder.check("4_park.json", 5),
        (std::vector<std::string>{
            fmt::format(R"(4_park.json:{}: object "/Hero", DarvikCharacter_Part2.Level_Number: 4 is not )"
                        R"(this scene's build index 5)",
                        lineOf(buf.str(), "\"Level_Number\": 4")),
            fmt::format(R"(4_park.json:{}: object "/SavedState", SavedState_Of_Levels.SceneInBuildNumber: 4 )"
                        R"(is not this scene's build index 5)",
                        lineOf(buf.str(), "\"SceneInBuildNumber\": 4"))}));
}

// Episode one keeps level numbers: Continue from the logo scene takes level 4 to build index 5, and the
// scene between levels two and three, which saves level 3, on to level three.
TEST(SceneChecks, EpisodeOnesLevelNumberMustLeadContinueToItsScene) {
    SceneFolder folder;
    fs::copy(scenesRoot() / "episode1", folder.dir, fs::copy_options::recursive);
    const BuildList shipped = episodeBuildList(1);
    // Checks the unchanged files at their own places first, so the problems found below come from
    // the changed level or index alone.
    for (int i = 0; i < shipped.size(); ++i) {
        const std::string file = shipped.scenePath(i)->filename().string();
        EXPECT_EQ(folder.check(file, i), std::vector<std::string>{}) << file;
    }
    struct Case {
        const char* file;
        int index; // where the scene is checked
        int level; // the Level_Number it is given
        std::string problem;
    };
    // Continue takes level 2 to index 2, level 3 to index 4 and level 4 to index 5. The scene
    // between levels is right at index 3 with level 3, because 4 is the next scene; at index 4 the
    // next one is 5, and level 3 no longer fits.
    const Case cases[] = {
        // A level's own number in a scene moved one place on: the rules of level four still apply.
        {"5_level_four.json", 6, 4,
         "DarvikCharacter2.Level_Number: 4 makes Continue open build index 5, not "
         "this scene's 6"},
        {"2_level_two.json", 2, 3,
         "DarvikCharacter_Level2.Level_Number: 3 makes Continue open build index 4, "
         "not this scene's 2"},
        {"3_between_levels.json", 3, 2,
         "DarvikCharacter.Level_Number: 2 makes Continue open build index 2, "
         "not this scene's 3"},
        {"3_between_levels.json", 4, 3,
         "DarvikCharacter.Level_Number: 3 makes Continue open build index 4, "
         "not the scene after this one, 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {} with level {}", c.file, c.index, c.level));
        std::ifstream in(folder.dir / c.file);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string original = buf.str();
        const std::size_t at = original.find("\"Level_Number\": ");
        ASSERT_NE(at, std::string::npos);
        std::string changed = original;
        // Replaces the key and its number up to the comma, whatever the number's length, and
        // leaves the comma in place.
        changed.replace(at, changed.find(',', at) - at, fmt::format("\"Level_Number\": {}", c.level));
        folder.write(c.file, changed);
        EXPECT_EQ(folder.check(c.file, c.index),
                  std::vector<std::string>{fmt::format(R"({}:{}: object "/Darvik", {})", c.file,
                                                       lineOf(changed, "\"Level_Number\": "), c.problem)});
        // Puts the file back, since the cases share one folder and the scene between levels is
        // used twice.
        folder.write(c.file, original);
    }
}

} // namespace umbra::test
