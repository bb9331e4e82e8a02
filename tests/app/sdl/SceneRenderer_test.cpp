#include "app/sdl/SceneRenderer.h"
#include "app/sdl/Screenshot.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace umbra::sdl {
namespace {

using test::FixtureGame;
using test::FixtureScene;
using test::Picture;
using test::Rgb;

// The follow camera keeps the hero at the centre; 480 x 270 shows 6 world units high, 45 pixels each.
constexpr int kW = 480, kH = 270;

bool isNose(Rgb c) {
    return std::abs(c.r - 250) < 12 && std::abs(c.g - 120) < 12 && std::abs(c.b - 60) < 12;
}

double noseCentreX(const Picture& p) {
    double sum = 0;
    long n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (isNose(p.at(x, y))) {
                sum += x;
                ++n;
            }
    return n ? sum / double(n) : -1;
}

TEST(World, TheHeroFacesTheWayHisScaleSays) {
    FixtureGame fx(FixtureScene::World);
    double right = noseCentreX(test::render(fx.game, kW, kH));
    ASSERT_GT(right, 0) << "no face drawn";
    EXPECT_GT(right, kW / 2 + 5);

    fx.object("/Hero").transform().setLocalScale({-1, 1, 1});
    double left = noseCentreX(test::render(fx.game, kW, kH));
    EXPECT_LT(left, kW / 2 - 5);
    EXPECT_NEAR(right - kW / 2, kW / 2 - left, 3.5) << "mirrored about the hero";
}

// The renderer keeps the world's still part from frame to frame: a frame after still ones must look
// as a fresh renderer draws it when a still object moves, changes colour or shows.
TEST(World, AFrameDrawnOverStillOnesLooksAsAFreshRenderersFrame) {
    FixtureGame fx(FixtureScene::World);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    SceneRenderer kept(renderer.get(), test::testGlyphs(), AssetFinder(fx.game.buildList().dir));
    kept.setSoftwareTarget(target.get());
    auto frame = [&] {
        kept.draw(fx.game, kW, kH);
        SDL_RenderPresent(renderer.get());
        return Picture(SurfacePtr(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGB24, 0)));
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the far wall moves",
         [&] {
             fx.object("/Far_Wall").transform().setLocalPosition({2, 0.5f, 5});
         }},
        {"the far wall darkens",
         [&] {
             fx.script<Sprite>("/Far_Wall").color = {0.2f, 0.1f, 0.1f, 1};
         }},
        {"the lamp shows", [&] { fx.object("/Lamp").setActive(true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        for (int i = 0; i < 3; ++i)
            frame();
        change();
        Picture drawn = frame();
        EXPECT_EQ(drawn.differingShare(test::render(fx.game, kW, kH), 0), 0);
    }
}

// A renderer kept from frame to frame, as the window keeps one, drawing into its own surface.
struct KeptRenderer {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
    SceneRenderer scene;

    explicit KeptRenderer(const Game& game)
        : scene(renderer.get(), test::testGlyphs(), AssetFinder(game.buildList().dir)) {
        scene.setSoftwareTarget(target.get());
    }
    // Whether the frame was drawn.
    bool frame(Game& game, const InputMarks& marks = {}) {
        if (!scene.draw(game, kW, kH, marks)) return false;
        SDL_RenderPresent(renderer.get());
        return true;
    }
    Picture shown() const {
        return Picture(SurfacePtr(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGB24, 0)));
    }
};

// A frame that would look as the one shown is not drawn; whatever the player would see change is
// drawn, and then looks as a fresh renderer's frame.
TEST(Canvas, OnlyAFrameThatLooksOtherwiseIsDrawn) {
    FixtureGame fx(FixtureScene::Menu);
    KeptRenderer kept(fx.game);
    InputMarks marks;
    std::string notice;
    GameObject& button = fx.object("/Canvas/Fps30_Button");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the mouse over a button", [&] { marks.hovered = &button; }},
        {"the mouse off it", [&] { marks.hovered = nullptr; }},
        {"the button held", [&] { marks.pressed = {&button}; }},
        {"the keyboard's focus", [&] { marks.focused = &button; }},
        {"a text", [&] { fx.script<Text>("/Canvas/Title").text = "Chapter two"; }},
        {"a slider's value", [&] { fx.object("/Canvas/Volume").getComponent<Slider>()->setValue(0.2f); }},
        {"a button moves",
         [&] {
             Vec3 p = button.transform().position();
             button.transform().setPosition({p.x + 40, p.y, p.z});
         }},
        {"the notice", [&] { kept.scene.setNotice(notice = "The save was kept aside"); }},
        {"the notice gone", [&] { kept.scene.setNotice(notice = ""); }},
        {"the window uncovered", [&] { kept.scene.redrawNext(); }},
    };
    EXPECT_TRUE(kept.frame(fx.game, marks)) << "the first frame";
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        fx.game.frame(1.0 / 60);
        EXPECT_FALSE(kept.frame(fx.game, marks)) << "nothing changed";
        change();
        EXPECT_TRUE(kept.frame(fx.game, marks));
        Picture fresh(renderOffscreen(fx.game, kW, kH, AssetFinder(fx.game.buildList().dir),
                                      test::testGlyphs(), marks, notice));
        EXPECT_EQ(kept.shown().differingShare(fresh, 0), 0);
    }
}

// The world: an animated figure and the post-processing's grain are new in every frame; without them
// a still world is not drawn again until something in it moves.
TEST(World, OnlyAFrameThatLooksOtherwiseIsDrawn) {
    FixtureGame fx(FixtureScene::World);
    KeptRenderer kept(fx.game);
    auto frames = [&] {
        int drawn = 0;
        for (int i = 0; i < 4; ++i) {
            fx.game.frame(1.0 / 60);
            drawn += kept.frame(fx.game);
        }
        return drawn;
    };
    EXPECT_EQ(frames(), 4) << "the hero walks";
    fx.object("/Hero").setActive(false);
    frames();
    EXPECT_EQ(frames(), 0) << "all stands still";
    fx.object("/Far_Wall").transform().setLocalPosition({2, 0.5f, 5});
    EXPECT_EQ(frames(), 1) << "the wall moved once";
    EXPECT_EQ(kept.shown().differingShare(test::render(fx.game, kW, kH), 0), 0);
    fx.object("/Main Camera").getComponent<PostProcessLayer>()->setEnabled(true);
    EXPECT_EQ(frames(), 4) << "the grain changes";
}

TEST(World, TheViewFollowsTheCameraAndItsSize) {
    FixtureGame fx(FixtureScene::World);
    // Ground's top edge is 2 units below the hero: 90 pixels under the centre at size 3.
    Picture p = test::render(fx.game, kW, kH);
    Rgb ground = p.at(kW / 4, kH - 2);
    EXPECT_LE(p.at(kW / 4, kH / 2 + 95).maxDifference(ground), 2);
    EXPECT_GT(p.at(kW / 4, kH / 2 + 85).maxDifference(ground), 20);
    // Zooming out to size 6 halves the distance.
    fx.script<FollowCamera>("/Main Camera").orthographicSize = 6;
    Picture wide = test::render(fx.game, kW, kH);
    EXPECT_LE(wide.at(kW / 4, kH / 2 + 50).maxDifference(ground), 2);
    EXPECT_GT(wide.at(kW / 4, kH / 2 + 40).maxDifference(ground), 20);
}

TEST(World, ALayerDriftsPastAtItsFractionOfTheCamerasSpeed) {
    FixtureGame fx(FixtureScene::World);
    // The centre of the marks' colour in the band high up the screen.
    auto centreX = [&](auto is) {
        Picture p = test::render(fx.game, kW, kH);
        double sum = 0;
        long n = 0;
        for (int y = 5; y < 50; ++y)
            for (int x = 0; x < kW; ++x)
                if (is(p.at(x, y))) {
                    sum += x;
                    ++n;
                }
        return n ? sum / double(n) : -1;
    };
    auto near = [](Rgb c) { return c.g > 120 && c.r < 60 && c.b < 60; };
    auto far = [](Rgb c) { return c.r > 120 && c.b > 120 && c.g < 60; };
    double near0 = centreX(near), far0 = centreX(far);
    ASSERT_GT(near0, 0);
    ASSERT_GT(far0, 0);
    // The camera is half way from the far mark (at x 1) to where it would be drawn on the screen's
    // middle: the mark shows at x 0.5, the near one where the scene puts it, at -1.
    EXPECT_NEAR(far0 - near0, 1.5 * 45, 3);
    fx.object("/Hero").transform().setPosition({2, 0, 0});
    fx.frames(30);
    double near1 = centreX(near), far1 = centreX(far);
    EXPECT_LT(near1, near0 - 30) << "the camera followed the hero";
    EXPECT_NEAR(far1 - far0, (near1 - near0) / 2, 2);
    EXPECT_FLOAT_EQ(fx.object("/Hills/Far_Mark").transform().position().x, 1) << "only the drawing moves";
}

TEST(World, HiddenObjectsAreNotDrawn) {
    FixtureGame fx(FixtureScene::World);
    // The lamp stands 3 units left and 1 up of the hero: pixel (105, 90).
    auto yellow = [](Rgb c) { return c.r > 120 && c.g > 120 && c.b < 40; };
    EXPECT_EQ(test::render(fx.game, kW, kH).count(95, 80, 115, 100, yellow), 0);
    fx.object("/Lamp").setActive(true);
    EXPECT_GT(test::render(fx.game, kW, kH).count(95, 80, 115, 100, yellow), 100);
}

TEST(World, PostProcessingShowsOnlyWhereTheCameraCarriesItEnabled) {
    FixtureGame fx(FixtureScene::World);
    auto corner = [&] { return test::render(fx.game, kW, kH).at(3, 3).brightness(); };
    int plain = corner();
    fx.object("/Main Camera").getComponent<PostProcessLayer>()->setEnabled(true);
    int processed = corner();
    EXPECT_LT(processed, plain * 6 / 10) << "the vignette darkens the edges";
    // Grain: a flat background is no longer flat.
    Picture p = test::render(fx.game, kW, kH);
    std::set<int> shades;
    for (int x = 200; x < 280; ++x)
        shades.insert(p.at(x, 60).brightness());
    EXPECT_GT(shades.size(), 5u);

    fx.game.setQualityLevel(0);
    EXPECT_EQ(corner(), plain);
    fx.game.setQualityLevel(1);
    fx.object("/Main Camera").getComponent<PostProcessVolume>()->setEnabled(false);
    EXPECT_EQ(corner(), plain);
}

TEST(World, APlaceholderShowsTheObjectsNameAndTheSkeletonsClip) {
    FixtureGame fx(FixtureScene::World);
    // The label floats above the figure's head, white on the sky.
    auto white = [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    Picture p = test::render(fx.game, kW, kH);
    EXPECT_GT(p.count(200, 40, 280, 90, white), 20);
    fx.object("/Hero").getComponent<SkeletonAnimation>()->setAnimation("idle", true);
    Picture idle = test::render(fx.game, kW, kH);
    EXPECT_GT(idle.differingShare(p, 40), 0.0005) << "the clip's name is part of the label";
}

// Menu: canvas 1920 x 1080 drawn at 480 x 270, a quarter.
TEST(Canvas, ButtonsShowWhetherTheyAreTouchableHoveredAndPressed) {
    FixtureGame fx(FixtureScene::Menu);
    auto corner = [&](const InputMarks& marks) { return test::render(fx.game, kW, kH, marks).at(73, 117); };
    Rgb shown = corner({});
    auto& button = *fx.object("/Canvas/NewGame_Button").getComponent<Button>();
    button.interactable = true;
    Rgb touchable = corner({});
    EXPECT_LT(shown.brightness(), touchable.brightness() - 15);
    EXPECT_LE(touchable.maxDifference({64, 56, 51}), 2) << "the image's own colour";
    Rgb pressed = corner({{&fx.object("/Canvas/NewGame_Button")}, nullptr});
    EXPECT_LT(pressed.brightness(), touchable.brightness() - 15);
    InputMarks over;
    over.hovered = &fx.object("/Canvas/NewGame_Button");
    EXPECT_GT(corner(over).brightness(), touchable.brightness() + 15) << "a lighter card under the mouse";
    over.pressed = {over.hovered};
    EXPECT_LE(corner(over).maxDifference(pressed), 1) << "a held button shows held, not hovered";
}

TEST(Canvas, ASliderShowsItsValue) {
    FixtureGame fx(FixtureScene::Menu);
    // Volume spans x 262..437 at y 180; the knob sits at 60 %.
    auto knob = [&] {
        Picture p = test::render(fx.game, kW, kH);
        for (int x = 262; x <= 437; ++x)
            if (p.at(x, 180).brightness() > 740) return x;
        return -1;
    };
    EXPECT_NEAR(knob(), 262 + 0.6 * 175 - 7, 4);
    fx.object("/Canvas/Volume").getComponent<Slider>()->setValue(0.1f);
    EXPECT_NEAR(knob(), 262 + 0.1 * 175 - 7, 4);
}

TEST(Canvas, TheScriptsInterfaceLabelsDrawAtTheirRectangles) {
    FixtureGame fx(FixtureScene::Walk);
    auto white = [](Rgb c) { return c.brightness() > 720; };
    Picture p = test::render(fx.game, 960, 540);
    EXPECT_GT(p.count(200, 300, 700, 400, white), 50);
    EXPECT_EQ(p.count(200, 250, 700, 298, white), 0);
}

TEST(Canvas, AMissingPictureDrawsAPlaceholderWithTheObjectsName) {
    FixtureGame fx(FixtureScene::Menu);
    // Door_Picture: canvas (1250..1550, 830..1030), a quarter of that on the picture.
    auto white = [](Rgb c) { return c.brightness() > 500; };
    Picture p = test::render(fx.game, kW, kH);
    EXPECT_GT(p.count(314, 209, 386, 220, white), 10) << "the name at the upper left";
    EXPECT_LE(p.at(350, 250).maxDifference({77, 128, 179}), 2) << "the image's colour";
}

} // namespace
} // namespace umbra::sdl
