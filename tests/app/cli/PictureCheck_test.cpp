/*
 * Writes a small episode folder to disk, loads scene snippets against it and compares the text
 * checkPictureFiles returns with the expected message, where an empty string means no problem.
 * Folder lays out the files, check() wraps a list of objects into a scene and runs the check on
 * it, and the test walks a table of cases over one shared Folder.
 */
#include "app/cli/PictureCheck.h"
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace umbra::test {
namespace {

namespace fs = std::filesystem;

// An episode folder with one picture, one shared picture and one figure.
struct Folder {
    // The process id keeps test processes that run at once apart. Two Folders alive in one process
    // would share this path, and the first one destroyed would delete the files of both.
    fs::path root = fs::temp_directory_path() / ("picture-check-" + std::to_string(getpid()));
    // Must stay below root: members are initialised in order of declaration, and this one is built
    // from root.
    fs::path episode = root / "episode2";
    Folder() {
        fs::create_directories(episode / "pictures");
        fs::create_directories(episode / "figures");
        fs::create_directories(root / "shared/pictures/ui");
        // Each temporary stream closes at the end of its statement, so the file is complete on
        // disk before a check looks for it.
        std::ofstream(episode / "pictures/gate.svg") << "<svg/>";
        std::ofstream(root / "shared/pictures/ui/pause.svg") << "<svg/>";
        // The keys are the clip names a scene may use. "dance" is not among them, which one case
        // relies on.
        std::ofstream(episode / "figures/Hero.figure") << R"({"clips": {"idle": "stand", "walk": "walk"}})";
        std::ofstream(episode / "figures/Hand.figure")
            << R"({"shown_by": "Held", "clips": {"grab": "grab"}})";
    }
    ~Folder() { fs::remove_all(root); }
};

// objects is one or more JSON objects separated by commas, without the enclosing brackets.
// "fixture.json" is only the label that messages start with; the scene comes from the text.
std::string check(const Folder& f, const std::string& objects) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, BuildList{});
    auto loaded =
        SceneLoader(gameRegistry()).loadText(R"({"objects": [)" + objects + "]}", "fixture.json", game);
    // The finder gets the episode folder alone, yet "ui/pause" lies in shared/pictures beside it,
    // so the first case passes only if the lookup goes on to there.
    return checkPictureFiles(loaded, "fixture.json", AssetFinder(f.episode));
}

TEST(PictureCheck, EveryPictureAndFigureANamedObjectDrawsHasItsFile) {
    Folder f;
    // An inactive object is still checked, as "gates" shows. A sprite without a picture passes
    // beside a SkeletonAnimation or with alpha 0, but not when it is opaque and alone.
    struct Case {
        const char* objects;
        // A std::string because some messages are put together at run time from the path of the
        // temporary folder.
        std::string problem;
    } cases[] = {
        {R"({"name": "Gate", "components": [{"type": "Sprite", "picture": "gate"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Pause", "components": [{"type": "Image", "picture": "ui/pause"}]}]},
            {"name": "Hero", "components": [{"type": "SkeletonAnimation", "clips": {"walk": 1}}]})",
         ""},
        {R"({"name": "Gate", "active": false, "components": [{"type": "Sprite", "picture": "gates"}]})",
         R"(fixture.json: /Gate: picture "gates" has no file in pictures/)"},
        {R"({"name": "Hero", "components": [{"type": "Sprite"}, {"type": "SkeletonAnimation", "clips": {"walk": 1}}]},
            {"name": "Mark", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]})",
         ""},
        {R"({"name": "Box", "components": [{"type": "Sprite", "color": [0.2, 0.2, 0.2, 1]}]})",
         "fixture.json: /Box: sprite names no picture and would show a placeholder"},
        {R"({"name": "Hero", "components": [{"type": "SkeletonAnimation", "clips": {"walk": 1, "dance": 2}}]})",
         "fixture.json: /Hero: clip \"dance\" has no motion in " +
             (f.episode / "figures/Hero.figure").string()},
        {R"({"name": "Zorev", "components": [{"type": "SkeletonAnimation", "clips": {"walk": 1}}]})",
         "fixture.json: /Zorev: animated, but has no figure file figures/Zorev.figure"},
        {R"({"name": "Hand", "components": [{"type": "SkeletonAnimation", "clips": {"grab": 1}}],
             "children": [{"name": "Held", "active": false}]})",
         ""},
        {R"({"name": "Hand", "components": [{"type": "SkeletonAnimation", "clips": {"grab": 1}}]})",
         "fixture.json: /Hand: " + (f.episode / "figures/Hand.figure").string() +
             " is shown by a child \"Held\" that it does not have"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(f, c.objects), c.problem) << c.objects;
}

} // namespace
} // namespace umbra::test
