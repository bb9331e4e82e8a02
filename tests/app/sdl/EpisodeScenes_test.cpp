/*
 * Renders scenes of episode two to pictures and compares the pixels with what the game's objects
 * say should be there. checkScene runs a scene for a while, draws it, and then visits each object
 * that is showing and not covered: texts must leave ink, and buttons must show their colour or
 * look dimmed. The helpers work out visibility and window rectangles from the object tree, apart
 * from the drawing being tested. A last test takes its picture through the scenario runner's shot
 * command instead.
 */
#include "app/cli/ScenarioRunner.h"
#include "engine/ui/Widgets.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace umbra::sdl {
namespace {

using test::Picture;
using test::Rgb;

// Half the 1920 x 1080 canvas in both directions, so it fits without bars and canvas lengths are
// halved.
constexpr int kW = 960, kH = 540;

// The nearest canvas, on the object itself or above it, decides; an object under no canvas counts
// as not showing.
bool showing(const GameObject& o) {
    if (o.destroyed() || !o.activeInHierarchy()) return false;
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c->enabled();
    return false;
}

// Mirrored objects have a negative scale, so the absolute value keeps the size positive. A 400 x
// 100 object at scale 1 becomes 200 x 50.
SDL_FRect rectOf(const GameObject& o) {
    Vec3 p = o.transform().position(), s = o.transform().lossyScale();
    Vec2 size = o.transform().size();
    return CanvasMapping::fit({1920, 1080}, kW, kH)
        .rect({p.x, p.y}, {std::abs(size.x * s.x), std::abs(size.y * s.y)});
}

bool isAncestor(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// Whether an opaque picture drawn after `o` lies over its centre.
bool covered(const Game& game, const GameObject& o) {
    SDL_FRect r = rectOf(o);
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    bool after = false;
    // Takes the order of the object list as the drawing order: only what comes after `o` can lie
    // over it.
    for (const auto& other : game.objects()) {
        if (other.get() == &o) {
            after = true;
            continue;
        }
        // Ancestors never count as covers, but a child's picture drawn over the centre does.
        if (!after || !showing(*other) || isAncestor(*other, o)) continue;
        auto* image = other->getComponent<Image>();
        // Below half opacity the object underneath is still taken as visible.
        if (!image || !image->enabled() || image->color.a < 0.5f) continue;
        SDL_FRect q = rectOf(*other);
        // Only the centre is tested, so an object hidden at its edges is still checked.
        if (cx >= q.x && cx <= q.x + q.w && cy >= q.y && cy <= q.y + q.h) return true;
    }
    return false;
}

// A scene of episode two as a player first sees it, a few seconds in.
void checkScene(int index, double seconds) {
    SCOPED_TRACE("scene " + std::to_string(index));
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, episodeBuildList(2));
    game.startScene(index);
    for (int i = 0; i < int(seconds * 60); ++i)
        game.frame(1.0 / 60);
    // If the scene had moved on by itself, the picture would belong to another one, so the checks
    // stop here.
    ASSERT_EQ(game.currentSceneIndex(), index);
    Picture shot = test::render(game, kW, kH);

    int labels = 0, buttons = 0;
    for (const auto& o : game.objects()) {
        if (!showing(*o) || covered(game, *o)) continue;
        SDL_FRect r = rectOf(*o);
        int x0 = int(r.x), y0 = int(r.y), x1 = int(r.x + r.w), y1 = int(r.y + r.h);
        if (auto* text = o->getComponent<Text>();
            text && text->enabled() && !text->text.empty() && text->color.a > 0.5f) {
            // The pixel just inside the top left corner stands for the background, and ink is
            // whatever differs from it by more than 60. Clamping keeps the sample inside the
            // picture for labels that begin off screen.
            Rgb paper = shot.at(std::clamp(x0 + 1, 0, kW - 1), std::clamp(y0 + 1, 0, kH - 1));
            long ink = shot.count(x0, y0, x1, y1, [&](Rgb c) { return c.maxDifference(paper) > 60; });
            EXPECT_GE(ink, 15) << o->path() << " \"" << text->text << "\" draws nothing";
            ++labels;
        }
        auto* button = o->getComponent<Button>();
        auto* image = o->getComponent<Image>();
        // A translucent picture would mix with what lies behind it and could not be compared with
        // its own colour.
        if (button && image && image->enabled() && image->color.a >= 1) {
            // Scales 0 to 1 up to 0 to 255 with rounding, so 0.5 becomes 128.
            Rgb expected{int(std::lround(image->color.clamped().r * 255)),
                         int(std::lround(image->color.clamped().g * 255)),
                         int(std::lround(image->color.clamped().b * 255))};
            // The button's picture is light, so its colour shows; sampled clear of its frame and label.
            Rgb seen = shot.at(x0 + int(r.w / 10) + 2, y0 + int(r.h / 2));
            if (button->interactable)
                EXPECT_LE(seen.maxDifference(expected), 16) << o->path();
            else
                EXPECT_LT(seen.brightness(), expected.brightness())
                    << o->path() << " shows it takes no touch";
            ++buttons;
        }
    }
    // Without these two counts a scene in which everything was skipped would pass unchecked.
    EXPECT_GE(labels, 1);
    EXPECT_GE(buttons, 1);
}

TEST(EpisodeTwoScenes, TheNoticeShowsItsButtonsAndLabels) {
    checkScene(1, 2.0);
}

TEST(EpisodeTwoScenes, TheChapterMenuShowsItsButtonsAndLabels) {
    // Four seconds, because the menu's buttons come up only after three.
    checkScene(2, 4.0);
}

TEST(ScenarioShot, TheShotCommandDrawsTheRunningSceneToAPicture) {
    // The shooter is static and has to be set before the run, so that the shot command has
    // something to draw with.
    ScenarioRunner::setShooter(scenarioShooter());
    RunOptions options;
    options.shotsDir = test::tempPath("shots");
    std::ostringstream transcript;
    {
        ScenarioRunner runner(options, transcript);
        runner.run(parseScenario("start episode2\nwait 2\nshot notice.png\n", "shot.scn"));
    }
    test::testGlyphs();
    Picture shot = Picture::load(options.shotsDir / "notice.png");
    EXPECT_EQ(shot.width(), kScenarioShotWidth);
    EXPECT_EQ(shot.height(), kScenarioShotHeight);
    // A blank picture has a single brightness; sampling every seventh pixel both ways is enough to
    // find more than ten.
    std::set<int> shades;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            shades.insert(shot.at(x, y).brightness());
    EXPECT_GT(shades.size(), 10u) << "a scene, not a blank picture";
    std::filesystem::remove_all(options.shotsDir);
}

} // namespace
} // namespace umbra::sdl
