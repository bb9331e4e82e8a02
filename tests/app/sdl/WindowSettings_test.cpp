/*
 * Pins down where the window's settings are kept, that they survive saving and loading, and how
 * loading answers a file it can't use. A missing file and a bad one both give no settings, but
 * only the bad one is reported on the stream passed in.
 */
#include "app/sdl/WindowSettings.h"
#include "tests/app/sdl/SdlFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace umbra::sdl {
namespace {

TEST(WindowSettings, AreKeptInTheConfigFolderAndReadBack) {
    test::ScopedEnv config("XDG_CONFIG_HOME", "/tmp/umbravale-config");
    EXPECT_EQ(windowSettingsPath(), std::filesystem::path("/tmp/umbravale-config/umbravale/window.json"));
    // A relative XDG_CONFIG_HOME is passed over in favour of .config under HOME. These objects are
    // destroyed before config, so the variables return to their old values in the right order.
    test::ScopedEnv relative("XDG_CONFIG_HOME", "relative"), home("HOME", "/home/player");
    EXPECT_EQ(windowSettingsPath(), std::filesystem::path("/home/player/.config/umbravale/window.json"));

    auto dir = test::tempPath("window-settings");
    std::filesystem::remove_all(dir);
    auto file = dir / "umbravale" / "window.json";
    std::ostringstream err;
    // The folder was just removed, so this is the missing file; saving must then create both
    // folders. One stream serves all three calls, and its being empty at the end shows that none
    // of them complained.
    EXPECT_EQ(loadWindowSettings(file, err), std::nullopt);
    saveWindowSettings(file, {1600, 900, true}, err);
    auto read = loadWindowSettings(file, err);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 1600);
    EXPECT_EQ(read->height, 900);
    EXPECT_TRUE(read->fullscreen);
    EXPECT_TRUE(err.str().empty()) << err.str();
    std::filesystem::remove_all(dir);
}

struct BadFile {
    const char* text;
    const char* says;
};

class BadSettings : public testing::TestWithParam<BadFile> {};

TEST_P(BadSettings, AreIgnoredWithOneLineNamingTheFileAndWhatIsWrong) {
    auto file = test::tempPath("bad-window.json");
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // it is loaded.
    std::ofstream(file) << GetParam().text;
    std::ostringstream err;
    EXPECT_EQ(loadWindowSettings(file, err), std::nullopt);
    std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    std::filesystem::remove(file);
}

// The first text is broken JSON and the second valid JSON of the wrong kind; the others each hold
// one unusable value, and the message must quote its key.
INSTANTIATE_TEST_SUITE_P(Files, BadSettings,
                         testing::Values(BadFile{"{\"width\": 1280,", "parse error"},
                                         BadFile{"[1280, 720]", "not a JSON object"},
                                         BadFile{"{\"width\": 0}", "\"width\""},
                                         BadFile{"{\"height\": 1e9}", "\"height\""},
                                         BadFile{"{\"fullscreen\": \"yes\"}", "\"fullscreen\""}));

} // namespace
} // namespace umbra::sdl
