// Numbers a scene file can hold but the game cannot use, objects nested without end, and files that
// are no scene file: each ends in the loader's error naming the file, the object and the field.
#include "engine/platform/DataFile.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneNumbers.h"
#include "tests/engine/core/Probe.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace umbra::test {
namespace {

namespace fs = std::filesystem;

// Returns the text "loaded" on success, so one comparison covers both outcomes. Exceptions other
// than SceneError pass through and fail the test.
std::string loadError(const std::string& json) {
    ProbeGame g;
    try {
        g.load(json);
    } catch (const SceneError& e) {
        return e.what();
    }
    return "loaded";
}

std::string oneObject(const std::string& keys) {
    return fmt::format(R"({{"objects": [{{"name": "A", {}}}]}})", keys);
}

TEST(SceneNumbers, OutOfRangeAndOverflowingNumbersAreRefusedNamingTheObjectAndField) {
    struct Case {
        std::string keys;
        std::string message;
    };
    // The values fail for different reasons. 1e308 is a valid double but too large for a float,
    // whose limit is about 3.4e38; 3e38 would fit a float, so only a range check stops it. -100001
    // is one past its bound. 99999999999 exceeds a 32-bit integer, and 18446744073709551615, which
    // is 2^64 - 1, exceeds even a signed 64-bit one.
    const Case cases[] = {
        {R"("position": [1e308, 0])", R"(object "/A", position: 1e+308 is out of range)"},
        {R"("position": [0, -100001])",
         R"(object "/A", position: -100001 is out of range (-100000 to 100000))"},
        {R"("size": [3e38, 1])", R"(object "/A", size: 3e+38 is out of range)"},
        {R"("scale": [1, 1e30, 1])", R"(object "/A", scale: 1e+30 is out of range (-1000 to 1000))"},
        {R"("rotation": 1e300)", R"(object "/A", rotation: 1e+300 is out of range)"},
        {R"("components": [{"type": "Camera", "orthographicSize": 1e308}])",
         R"(object "/A", Camera.orthographicSize: 1e+308 is out of range)"},
        {R"("components": [{"type": "Sprite", "sortingOrder": 99999999999}])",
         R"(object "/A", Sprite.sortingOrder: 99999999999 is out of range (-2147483648 to 2147483647))"},
        {R"("components": [{"type": "Sprite", "sortingOrder": 18446744073709551615}])",
         R"(object "/A", Sprite.sortingOrder: 18446744073709551615 is out of range)"},
        {R"("components": [{"type": "Sprite", "color": [1, 1, 1, -1e39]}])",
         R"(object "/A", Sprite.color: -1e+39 is out of range)"},
        {R"("components": [{"type": "SkeletonAnimation", "clips": {"walk": 1e300}}])",
         R"(object "/A", SkeletonAnimation.clips.walk: 1e+300 is out of range)"},
    };
    for (const Case& c : cases) {
        const std::string error = loadError(oneObject(c.keys));
        // A substring search, so rows may leave out the bounds that follow "is out of range".
        EXPECT_NE(error.find("inline.json:1: " + c.message), std::string::npos) << c.keys << "\n" << error;
    }
    // The largest values still load.
    EXPECT_EQ(loadError(oneObject(R"("position": [100000, -100000], "scale": [1000, 1], "components": [)"
                                  R"({"type": "Sprite", "sortingOrder": 2147483647}])")),
              "loaded");
}

// Nesting is bounded, and deep but allowed nesting loads in time linear in the objects (the path of
// each object is built once, not from its parent's path again for every level).
TEST(SceneNumbers, ObjectsNestedTooDeeplyAreRefused) {
    // Builds a chain of `levels` objects with a leaf in the innermost one. One level gives L0 with
    // the child Leaf, two objects in all.
    auto nested = [](int levels) {
        std::string json = R"({"objects": [)";
        for (int i = 0; i < levels; ++i)
            json += fmt::format(R"({{"name": "L{}", "children": [)", i);
        json += R"({"name": "Leaf"})";
        for (int i = 0; i < levels; ++i)
            json += "]}";
        return json + "]}";
    };
    // The leaf comes on top of the levels, so this chain holds kMaxObjectDepth + 1 objects and
    // must still load.
    EXPECT_EQ(loadError(nested(kMaxObjectDepth)), "loaded");
    const std::string error = loadError(nested(5000));
    EXPECT_NE(error.find(fmt::format("children: objects nest more than {} levels deep", kMaxObjectDepth)),
              std::string::npos)
        << error.substr(0, 300);
}

class DataFiles : public ::testing::Test {
protected:
    DataFiles()
        : dir(fs::temp_directory_path() /
              fmt::format("umbravale-data-{}-{:08x}", ::getpid(), std::random_device{}())) {
        fs::create_directories(dir);
    }
    // The error_code overload is used because an exception leaving a destructor would end the
    // program.
    ~DataFiles() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// /dev/zero, a FIFO or a folder where a scene, an include or a build list is expected: refused by name
// at once, never read without end.
TEST_F(DataFiles, OnlyRegularFilesBelowTheLimitAreRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // reader that opens it without looking first would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    // The name is a link, so the check has to judge what it points to.
    fs::create_symlink("/dev/zero", dir / "zero.json");
    for (const char* name : {"fifo.json", "zero.json"}) {
        try {
            (void)readDataFile(dir / name);
            ADD_FAILURE() << name;
        } catch (const DataFileError& e) {
            // rfind with start 0 matches only at the beginning, so the message must open with the
            // file's path.
            EXPECT_EQ(std::string(e.what()).rfind((dir / name).string() + ": ", 0), 0u) << e.what();
        }
    }
    std::ofstream(dir / "big.json") << std::string(2000, ' ');
    // The limit is inclusive: 2000 bytes are refused under a limit of 1000 and read in full under
    // one of 2000.
    EXPECT_THROW((void)readDataFile(dir / "big.json", 1000), DataFileError);
    EXPECT_EQ(readDataFile(dir / "big.json", 2000).size(), 2000u);

    // The host file itself is readable; the failure comes from its include and must still reach
    // the caller as a SceneError naming the included file.
    std::ofstream(dir / "host.json") << R"({"objects": [{"include": "zero.json"}]})";
    ProbeGame g;
    try {
        (void)SceneLoader(probeRegistry()).load(dir / "host.json", g.game);
        ADD_FAILURE() << "an include of /dev/zero loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("zero.json: a character device"), std::string::npos) << e.what();
    }
    std::ofstream(dir / "build.json") << R"({"episode": 1, "scenes": []})";
    EXPECT_THROW(BuildList::load(dir / "fifo.json"), SceneError);
}

TEST_F(DataFiles, ABuildListWithAWrongTypeIsRefusedNamingTheField) {
    // A string, a number too large for a 32-bit integer and a negative number must all be reported
    // against the same field.
    for (const char* text :
         {R"({"episode": "two", "scenes": []})", R"({"episode": 99999999999, "scenes": []})",
          R"({"episode": -1, "scenes": []})"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // load() reads it. Each pass overwrites the previous file.
        std::ofstream(dir / "build.json") << text;
        try {
            BuildList::load(dir / "build.json");
            ADD_FAILURE() << "loaded: " << text;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find("build.json: \"episode\" is "), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
} // namespace umbra::test
