/*
 * Tests the play command from its arguments to a picture of its window. Sizes and delays go
 * through their parsers, bad options through the whole command line, and the window itself runs in
 * process with environment variables choosing SDL's drivers and the fixture's data. Successful
 * runs quit by themselves after saving a screenshot, whose pixels are then counted; failing ones
 * are judged by their exit code and error text.
 */
#include "app/cli/Cli.h"
#include "app/sdl/GameWindow.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace umbra::sdl {
namespace {

using test::ScopedEnv;

struct SizeCase {
    const char* text;
    // The test looks at the width alone to recognise a rejected case, so 640x0 is listed as 0, 0
    // too.
    int width, height; // 0: rejected
};

class WindowSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizes, AreReadOrRejectedWithAReason) {
    const SizeCase& c = GetParam();
    if (c.width == 0) {
        try {
            parseWindowSize(c.text);
            // Reached only when the parser returns normally. An exception of another type is not
            // caught here and fails the test as well.
            FAIL() << c.text << " was taken";
        } catch (const std::invalid_argument& e) {
            // The message has to quote the text as it was typed, so the user sees which value was
            // refused.
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
        return;
    }
    WindowSize s = parseWindowSize(c.text);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

// A capital X separates as well as a small one, and 1x1 is accepted. The whole text must match: a
// leading space, a missing half or a third number is refused, and so is a width of 99999.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizes,
                         testing::Values(SizeCase{"1280x720", 1280, 720}, SizeCase{"480X270", 480, 270},
                                         SizeCase{"1x1", 1, 1}, SizeCase{"0x0", 0, 0},
                                         SizeCase{"640x0", 0, 0}, SizeCase{"-5x10", 0, 0},
                                         SizeCase{"1280", 0, 0}, SizeCase{"1280x", 0, 0},
                                         SizeCase{"wide", 0, 0}, SizeCase{"12x34x5", 0, 0},
                                         SizeCase{"99999x10", 0, 0}, SizeCase{" 640x480", 0, 0}));

TEST(ShotDelay, IsANumberOfSecondsZeroOrMore) {
    EXPECT_DOUBLE_EQ(parseSeconds("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(parseSeconds("0"), 0);
    // Common number parsers accept nan and inf, and stop quietly at the s of 1s, so these need
    // checks of their own.
    for (const char* bad : {"-1", "soon", "", "1s", "nan", "inf"})
        EXPECT_THROW(parseSeconds(bad), std::invalid_argument) << bad;
}

int cli(std::vector<std::string> args) {
    // The program name goes in before any pointer is taken, because inserting moves the strings.
    // `args` then outlives the call, which keeps the pointers valid.
    args.insert(args.begin(), "umbravale");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return runCli(int(argv.size()), argv.data());
}

TEST(PlayCommand, RejectsBadArgumentsNamingThem) {
    // One capture spans all three calls, so the checks below look for each option's name in their
    // joined output.
    testing::internal::CaptureStderr();
    EXPECT_NE(cli({"play", "--size", "0x0"}), 0);
    EXPECT_NE(cli({"play", "--episode", "3"}), 0);
    EXPECT_NE(cli({"play", "--shot-after", "-2", "x.png"}), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--size"), std::string::npos) << err;
    EXPECT_NE(err.find("0x0"), std::string::npos) << err;
    EXPECT_NE(err.find("--episode"), std::string::npos) << err;
    EXPECT_NE(err.find("--shot-after"), std::string::npos) << err;
}

TEST(PlayWindow, WithoutADisplayItSaysSoInOneLineAndPointsToXvfbAndRun) {
    // SDL looks at these variables to find a display, so a developer's desktop session would
    // otherwise let the window open and the test fail.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    std::ostringstream out, err;
    PlayOptions options;
    options.store = ":memory:";
    EXPECT_EQ(playInWindow(options, out, err), 1);
    std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
    EXPECT_NE(message.find("umbravale run"), std::string::npos) << message;
    EXPECT_TRUE(out.str().empty());
}

TEST(PlayWindow, TakesAPictureAfterItsDelayWithTheOffscreenDriverAndQuits) {
    // SDL's software renderer on a plain window surface: OpenGL would load the system's graphics
    // drivers, whose own allocations the leak checker of the sanitizer build reports.
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software"), surface("SDL_FRAMEBUFFER_ACCELERATION", "0");
    ScopedEnv data("UMBRAVALE_DATA", test::sdlFixtureData().c_str());
    auto file = test::tempPath("play_shot.png");
    std::filesystem::remove(file);
    PlayOptions options;
    options.store = ":memory:";
    options.size = {480, 270};
    options.shotAfter = 0.2;
    options.shotFile = file;
    std::ostringstream out, err;
    // Stops here on failure, with the error text, since loading a picture that was not saved would
    // throw.
    ASSERT_EQ(playInWindow(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("saved"), std::string::npos);
    // Called for its side effect: the first call sets up SDL's libraries, here before the picture
    // is read.
    test::testGlyphs();
    test::Picture shot = test::Picture::load(file);
    EXPECT_EQ(shot.width(), 480);
    EXPECT_EQ(shot.height(), 270);
    // The fixture menu's title, drawn in its light colour near the top.
    EXPECT_GT(shot.count(150, 10, 330, 45, [](test::Rgb c) { return c.brightness() > 600; }), 50);
    std::filesystem::remove(file);
}

TEST(PlayWindow, ASaveMovedAsideIsShownOnTheFirstScreen) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software"), surface("SDL_FRAMEBUFFER_ACCELERATION", "0");
    ScopedEnv scenes("UMBRAVALE_SCENES", test::sdlFixtures().c_str());
    auto dir = test::tempPath("moved_aside");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game opens the file.
    std::ofstream(dir / "save.db") << "not a save at all";
    PlayOptions options;
    options.store = (dir / "save.db").string();
    options.size = {480, 270};
    options.shotAfter = 0.2;
    options.shotFile = dir / "shot.png";
    std::ostringstream out, err;
    ASSERT_EQ(playInWindow(options, out, err), 0) << err.str();
    test::Picture shot = test::Picture::load(options.shotFile);
    // The notice's dark band along the bottom, with its light text.
    EXPECT_GT(shot.count(0, 200, 480, 270, [](test::Rgb c) { return c.brightness() > 500; }), 100);
    // Looks for the band's warm dark colour: red above blue by more than 8, and a channel average
    // below 40. The strip has 480 x 70 = 33600 pixels, of which over 1000 must match.
    EXPECT_GT(shot.count(0, 200, 480, 270, [](test::Rgb c) { return c.r > c.b + 8 && c.brightness() < 120; }),
              1000);
    bool aside = false;
    // The end of the new name is not known beforehand, so the folder is searched for its fixed
    // beginning.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        aside = aside || entry.path().filename().string().starts_with("save.db.unreadable-");
    EXPECT_TRUE(aside);
    std::filesystem::remove_all(dir);
}

TEST(PlayWindow, AStoreThatCannotBeOpenedIsAClearError) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv data("UMBRAVALE_DATA", test::sdlFixtureData().c_str());
    PlayOptions options;
    // Linux's /proc does not let programs create folders or files of their own, so opening fails
    // even for a user with full rights. The message must name the path.
    options.store = "/proc/umbravale/no.db";
    std::ostringstream out, err;
    EXPECT_EQ(playInWindow(options, out, err), 1);
    EXPECT_NE(err.str().find("/proc/umbravale/no.db"), std::string::npos) << err.str();
}

} // namespace
} // namespace umbra::sdl
