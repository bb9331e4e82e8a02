#include "app/sdl/TextRenderer.h"
#include "engine/ui/Widgets.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"
#include "game/language/Utf8.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

using test::FixtureGame;
using test::FixtureScene;
using test::Picture;

void label(FixtureGame& fx, const std::string& path, const std::string& text) {
    fx.object(path).getComponent<Text>()->text = text;
}

void farsiMenu(FixtureGame& fx) {
    label(fx, "/Canvas/Continue_Button/Label", toDisplayForm(kContinueFa));
    label(fx, "/Canvas/NewGame_Button/Label", toDisplayForm(kNewGameFa));
    label(fx, "/Canvas/Fps30_Button/Label", toDisplayForm(kFps30Fa));
    label(fx, "/Canvas/Hint", toDisplayForm(kWellHintFa));
}

// Antialiased edges may differ by a shade between builds of the same libraries: a pixel counts as
// different past 48 levels, and 0.4 % of the picture, 1.5 % of any label, may.
constexpr int kTolerance = 48;
constexpr double kShare = 0.004;
constexpr double kLabelShare = 0.015;

// The labels' rectangles at 480 x 270.
const std::pair<const char*, SDL_Rect> kLabels[] = {{"continue", {70, 66, 140, 33}},
                                                    {"new game", {70, 114, 140, 33}},
                                                    {"30 frames", {70, 160, 140, 55}},
                                                    {"hint", {262, 67, 175, 75}}};

TEST(FarsiMenu, MatchesItsReferenceRendering) {
    FixtureGame fx(FixtureScene::Menu);
    farsiMenu(fx);
    Picture shot = test::render(fx.game, 480, 270);
    auto reference = test::sdlFixtures() / "reference/farsi_menu.png";
    if (test::updatingReferences()) {
        std::filesystem::create_directories(reference.parent_path());
        shot.save(reference);
        GTEST_SKIP() << "wrote " << reference;
    }
    Picture expected = Picture::load(reference);
    double share = shot.differingShare(expected, kTolerance);
    bool same = share <= kShare;
    EXPECT_LE(share, kShare) << "differs from " << reference;
    for (const auto& [name, rect] : kLabels) {
        EXPECT_LE(shot.differingShare(expected, kTolerance, rect), kLabelShare) << name;
        same = same && shot.differingShare(expected, kTolerance, rect) <= kLabelShare;
    }
    if (!same) {
        auto actual = std::filesystem::temp_directory_path() / "umbravale_farsi_menu.actual.png";
        shot.save(actual);
        ADD_FAILURE() << "what was drawn is in " << actual;
    }
}

TEST(FarsiMenu, TheComparisonNoticesReorderedGlyphs) {
    // The same menu with the continue label in logical order, as a renderer that reorders would show
    // it: the reference comparison must fail on it.
    FixtureGame fx(FixtureScene::Menu);
    farsiMenu(fx);
    auto cps = codepoints(toDisplayForm(kContinueFa));
    std::reverse(cps.begin(), cps.end());
    label(fx, "/Canvas/Continue_Button/Label", toUtf8(cps));
    Picture shot = test::render(fx.game, 480, 270);
    Picture expected = Picture::load(test::sdlFixtures() / "reference/farsi_menu.png");
    EXPECT_GT(shot.differingShare(expected, kTolerance, kLabels[0].second), kLabelShare);
}

// Draws one text at the left of an empty picture.
Picture drawText(const std::string& utf8, std::string_view font = "") {
    test::testGlyphs();
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 400, 120, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
    {
        TextRenderer text(r.get(), test::testGlyphs());
        SDL_SetRenderDrawColor(r.get(), 0, 0, 0, 255);
        SDL_RenderClear(r.get());
        text.draw(utf8, {font, 64, 3}, {20, 0, 360, 120}, {255, 255, 255, 255});
    }
    r.reset();
    return Picture(SurfacePtr(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGB24, 0)));
}

int leftmostInk(const Picture& p) {
    for (int x = 0; x < p.width(); ++x)
        for (int y = 0; y < p.height(); ++y)
            if (p.at(x, y).brightness() > 300) return x;
    return -1;
}

TEST(FarsiText, StoredFormsAreDrawnAsTheyStandLeftToRight) {
    // "Continue" is stored heh-final, meem, alef, dal, alef: the heh must be the glyph at the left.
    std::string stored = toDisplayForm(kContinueFa);
    auto cps = codepoints(stored);
    ASSERT_EQ(cps.front(), U'\uFEEA');
    Picture whole = drawText(stored), first = drawText(toUtf8(std::vector<char32_t>{cps.front()}));
    int left = leftmostInk(first);
    ASSERT_GE(left, 0);
    // The heh alone and the start of the whole word are the same pixels.
    long same = 0, inked = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = left; x < left + 12; ++x)
            if (first.at(x, y).brightness() > 300) {
                ++inked;
                if (whole.at(x, y).maxDifference(first.at(x, y)) <= 8) ++same;
            }
    ASSERT_GT(inked, 20);
    EXPECT_GE(same, inked * 95 / 100);
    EXPECT_EQ(leftmostInk(whole), left);
}

TEST(FarsiText, ACodePointNoFontHasIsLeftOutRatherThanDrawnAsABox) {
    Picture plain = drawText("A"), withMissing = drawText("A\U0010FFFD");
    EXPECT_EQ(withMissing.differingShare(plain, 0), 0.0);
}

TEST(FarsiText, EveryFaceDrawsFarsiAndLatin) {
    for (std::string_view font : {"", "Koodak", "Bangers", "Titr"}) {
        Picture p = drawText(toDisplayForm(kNewGameFa) + " 30 OK", font);
        EXPECT_GT(p.count(0, 0, p.width(), p.height(), [](test::Rgb c) { return c.brightness() > 600; }), 200)
            << font;
    }
}

} // namespace
} // namespace umbra::sdl
