/*
 * Tests the coverage check on a throwaway scenes folder. The first tests write a scene file, load
 * it through a Game and a SceneLoader and look at the pieces that placedPieces finds in it. The
 * later ones hand made-up sets and allow-list text to coverageProblems and readAllowList and check
 * the wording and line numbers of the messages. The fixture keeps its files under one root, which
 * SetUp fills and TearDown deletes, so a test may rewrite scene.json or allow.txt as often as it
 * needs.
 */
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"
#include "game/scene_checks/SceneCoverage.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace umbra::test {

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A scenes folder of its own: an episode folder with a panel, and the scene files written into it.
class SceneCoverageTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // in one process share the path, so TearDown has to empty it for the next one.
    fs::path root = fs::temp_directory_path() / ("umbra-coverage-" + std::to_string(::getpid()));
    // Must stay below root: members are initialised in declaration order, and this one reads root.
    fs::path episode = root / "episode2";

    void SetUp() override {
        fs::create_directories(episode / "puzzles");
        // The panel is on disk in every test, whether or not the scene includes it, so a test can
        // tell a panel that exists from one that is placed.
        write(episode / "puzzles" / "clock.json", R"({"objects": [{"name": "Clock"}]})");
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the caller reads it. An existing file is overwritten.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    std::set<CoveragePiece> placedBy(const std::string& sceneText) {
        const fs::path file = episode / "scene.json";
        write(file, sceneText);
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        // Store and platform are declared first so that they outlive the game built on them, and
        // the loaded scene, declared after the game, goes before it.
        Game game(gameRegistry(), store, platform, BuildList{});
        std::vector<ShippedScene> scenes{{file, SceneLoader(gameRegistry()).load(file, game)}};
        return placedPieces(scenes, root);
    }

    AllowList allowList(const std::string& text) {
        write(root / "allow.txt", text);
        return readAllowList(root / "allow.txt");
    }
};

TEST_F(SceneCoverageTest, ScenesPlaceClassesTagsOfTheirOwnScriptsPanelsAndTextLines) {
    // Book brings in the script Book_Puzzle_1, which makes the tag on Slot count. Shelf has a tag
    // too, but its collider is no trigger and no object here runs Book_Puzzle_2.
    const auto placed = placedBy(R"({"objects": [
      {"include": "puzzles/clock.json"},
      {"name": "Book", "components": [{"type": "Book_Puzzle_1"}]},
      {"name": "Slot", "tag": "Book_1_Puzzle", "active": false,
       "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
      {"name": "Shelf", "tag": "Book_2_Puzzle", "components": [{"type": "BoxCollider2D"}]},
      {"name": "Line", "components": [{"type": "Text"}]},
      {"name": "Subtitles", "components": [{"type": "Subtitels",
       "SubtiteleTexts": ["/Line", "/Line", "/Line", "/Line", "/Line", "/Line", "/Line"]}]}
    ]})");
    const std::set<CoveragePiece> expected{
        {"class", "Book_Puzzle_1"},
        {"class", "Subtitels"},
        // an inactive area counts; a solid body with a compared tag does not
        {"tag", "Book_Puzzle_1/Book_1_Puzzle"},
        {"panel", "episode2/puzzles/clock.json"},
    };
    // Looks for presence instead of comparing whole sets, because placed also holds the text
    // pieces checked below.
    for (const CoveragePiece& piece : expected)
        EXPECT_TRUE(placed.count(piece)) << piece.kind << " " << piece.name;
    EXPECT_FALSE(placed.count({"tag", "Book_Puzzle_2/Book_2_Puzzle"}));
    // Seven entries in SubtiteleTexts make seven pieces, indexes 0 to 6, although they all point
    // at the same object.
    for (int line = 0; line <= 6; ++line)
        EXPECT_TRUE(placed.count({"text", "Subtitels/SubtiteleTexts[" + std::to_string(line) + "]"})) << line;

    // The two functions must spell a piece alike: a placed piece that is not in the full set would
    // leave its real counterpart looking unplaced.
    const auto all = allPieces(gameRegistry(), root);
    for (const CoveragePiece& piece : placed)
        EXPECT_TRUE(all.count(piece)) << piece.kind << " " << piece.name;
    // The full set does not depend on the scene: it has the Pendulum tag and the level5 text,
    // which nothing in the scene above places.
    EXPECT_TRUE(all.count({"tag", "DarvikCharacter_Part2/Pendulum"}));
    EXPECT_TRUE(all.count({"panel", "episode2/puzzles/clock.json"}));
    EXPECT_TRUE(all.count({"text", "level5/TextsInScene[27]"}));
}

TEST_F(SceneCoverageTest, ATagCountsOnlyInASceneWhoseScriptComparesIt) {
    // Slot is the same kind of trigger area as before, but the one script here is Book_Puzzle_2,
    // so the tag that Book_Puzzle_1 compares stays unplaced. With no include, the panel does too,
    // though its file exists.
    const auto placed = placedBy(R"({"objects": [
      {"name": "Slot", "tag": "Book_1_Puzzle", "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
      {"name": "Other", "components": [{"type": "Book_Puzzle_2"}]}
    ]})");
    EXPECT_FALSE(placed.count({"tag", "Book_Puzzle_1/Book_1_Puzzle"}));
    EXPECT_FALSE(placed.count({"panel", "episode2/puzzles/clock.json"}));
}

TEST_F(SceneCoverageTest, EveryPieceIsPlacedOrListedAndEveryListedPieceIsNeither) {
    // Class A and tag A/T are placed, class B is excused by the list below, and class C is
    // neither, so it has to be reported.
    const std::set<CoveragePiece> all{{"class", "A"}, {"class", "B"}, {"class", "C"}, {"tag", "A/T"}};
    const std::set<CoveragePiece> placed{{"class", "A"}, {"tag", "A/T"}};
    const AllowList allowed = allowList("# kept out\n"
                                        "class B: has no scene in the story\n"
                                        "class A: placed since\n"
                                        "\n"
                                        "class Gone: renamed long ago\n");
    // ElementsAre also fixes the order and the number of messages: the unplaced piece comes first,
    // then the stale list lines in file order, and class B causes none.
    EXPECT_THAT(coverageProblems(all, placed, allowed, root / "allow.txt"),
                ElementsAre(HasSubstr("class C is in no shipped scene"),
                            HasSubstr("allow.txt:3: class A is placed in a shipped scene now"),
                            HasSubstr("allow.txt:5: class Gone is no piece of the game")));
    EXPECT_TRUE(
        coverageProblems(all, placed, allowList("class B: no home\nclass C: no home\n"), root / "allow.txt")
            .empty());
}

TEST_F(SceneCoverageTest, AnAllowListLineNeedsAKindANameAndAReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"class HelpButtons\n", "allow.txt:1: expected \"KIND NAME: reason\""},
        {"\nscript HelpButtons: no home\n", "allow.txt:2: unknown kind \"script\""},
        {"class Help Buttons: no home\n", "allow.txt:1: expected one name after the kind"},
        {"class HelpButtons:  \n", "allow.txt:1: every line gives its reason"},
        {"class A: one\nclass A: two\n", "allow.txt:2: class A is listed twice"},
    };
    for (const auto& [text, message] : cases) {
        try {
            allowList(text);
            // Reached when the text was accepted without an exception. ADD_FAILURE does not end
            // the test, so the remaining cases still run.
            ADD_FAILURE() << text;
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
        }
    }
}

} // namespace

} // namespace umbra::test
