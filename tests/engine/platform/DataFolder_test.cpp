/*
 * Runs findDataFolder on a scratch directory tree and checks which folder it picks, or what its
 * error says. SetUp lays out an installed prefix, a source tree and a build folder whose marker
 * file holds the source path. The tests pass only paths of binaries, which are never created. The
 * environment variable belongs to the whole process, so it is cleared before and after each test.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace umbra {
namespace {

namespace fs = std::filesystem;

const DataSearch kSearch{"umbravale", "UMBRA_TEST_DATA", "scenes"};

// A scratch tree with an install prefix, a build folder and a source tree in it.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid keeps test processes running at the same time apart. A tree left by an earlier
        // process with the same pid is removed first.
        root = fs::temp_directory_path() / ("umbravale_data_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "prefix/share/umbravale/scenes");
        fs::create_directories(root / "source/scenes");
        fs::create_directories(root / "build/tests");
        std::ofstream(root / "build/umbravale.source") << (root / "source").string() << "\n";
        ::unsetenv(kSearch.envVar.c_str());
    }
    void TearDown() override {
        ::unsetenv(kSearch.envVar.c_str());
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(DataFolderTest, FindsTheInstalledShareFolderFromTheBinarysOwnPlace) {
    EXPECT_EQ(findDataFolder(kSearch, root / "prefix/bin/umbravale"), root / "prefix/share/umbravale");
    // A moved prefix is found where it now is.
    fs::rename(root / "prefix", root / "moved");
    EXPECT_EQ(findDataFolder(kSearch, root / "moved/bin/umbravale"), root / "moved/share/umbravale");
}

TEST_F(DataFolderTest, ABuildFolderRunInPlaceFindsItsSourceTree) {
    EXPECT_EQ(findDataFolder(kSearch, root / "build/umbravale"), root / "source");
    // The marker lies in build, not in build/tests, so the search has to climb from the binary's
    // folder to reach it.
    EXPECT_EQ(findDataFolder(kSearch, root / "build/tests/umbravale_tests"), root / "source");
}

TEST_F(DataFolderTest, TheEnvironmentVariableComesFirstAndIsNeverSilentlyReplaced) {
    ::setenv(kSearch.envVar.c_str(), (root / "source").c_str(), 1);
    // The prefix would qualify too, so this result shows which of the two wins.
    EXPECT_EQ(findDataFolder(kSearch, root / "prefix/bin/umbravale"), root / "source");
    ::setenv(kSearch.envVar.c_str(), (root / "nowhere").c_str(), 1);
    try {
        findDataFolder(kSearch, root / "prefix/bin/umbravale");
        FAIL() << "an unusable folder in the variable was accepted";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("UMBRA_TEST_DATA=" + (root / "nowhere").string()),
                  std::string::npos);
    }
}

TEST_F(DataFolderTest, NothingFoundNamesEveryPlaceLookedAt) {
    // The marker and the source folder stay, so source is still a candidate but no longer
    // qualifies.
    fs::remove_all(root / "source/scenes");
    try {
        findDataFolder(kSearch, root / "build/umbravale");
        FAIL() << "a folder without scenes was accepted";
    } catch (const DataFolderError& e) {
        const std::string message = e.what();
        // The share folder is sought beside the binary's folder: build/umbravale leads to
        // share/umbravale under root.
        EXPECT_NE(message.find((root / "share/umbravale").string()), std::string::npos) << message;
        EXPECT_NE(message.find((root / "source").string()), std::string::npos) << message;
        EXPECT_NE(message.find("UMBRA_TEST_DATA"), std::string::npos) << message;
    }
}

} // namespace
} // namespace umbra
