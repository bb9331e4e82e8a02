#include "engine/scene/AssetFinder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

namespace fs = std::filesystem;
using test::Picture;

// An episode folder of its own, with pictures made here.
struct EpisodeFolder {
    fs::path root = test::tempPath("assets");
    fs::path episode = root / "episode2";

    EpisodeFolder() {
        fs::remove_all(root);
        fs::create_directories(episode / "pictures" / "menu");
        test::testGlyphs();
        // A picture red on its left half and green on its right, to see which way it is drawn.
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
        SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        IMG_SavePNG(s.get(), (episode / "pictures/menu/halves.png").c_str());
        // The same as a drawing, shared by both episodes, with a thin white bar in its middle that only
        // a raster at the drawn size keeps sharp.
        fs::create_directories(root / "shared/pictures");
        std::ofstream(root / "shared/pictures/vector_halves.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
               R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#00ff00"/>)"
               R"(<rect x="49" width="2" height="100" fill="#ffffff"/></svg>)";
    }
    ~EpisodeFolder() { fs::remove_all(root); }
};

struct AssetGame {
    EpisodeFolder folder;
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{test::sdlFixtureRegistry(), store, platform, BuildList{2, folder.episode, {}}};

    explicit AssetGame(const std::string& scene) {
        game.adopt(SceneLoader(test::sdlFixtureRegistry()).loadText(scene, "assets.json", game));
        game.frame(1.0 / 60);
    }
};

TEST(PictureFiles, ImagesAndSpritesDrawTheirFilesTintedAndMirrored) {
    AssetGame g(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 2, "background": [0, 0, 0, 1]}]},
        {"name": "Door", "position": [-1, 0, 0], "scale": [-1, 1, 1],
         "components": [{"type": "Sprite", "picture": "menu/halves", "size": [1, 1]}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [400, 400]}], "children": [
            {"name": "Panel", "position": [300, 200], "size": [80, 80],
             "components": [{"type": "Image", "picture": "menu/halves.png", "color": [1, 1, 1, 1]}]}]}]})");
    Picture p = test::render(g.game, 400, 400);
    // The canvas image: red left, green right.
    EXPECT_LE(p.at(270, 200).maxDifference({255, 0, 0}), 2);
    EXPECT_LE(p.at(330, 200).maxDifference({0, 255, 0}), 2);
    // The mirrored sprite at world x -1 (screen x 100): green left, red right.
    EXPECT_LE(p.at(80, 200).maxDifference({0, 255, 0}), 2);
    EXPECT_LE(p.at(120, 200).maxDifference({255, 0, 0}), 2);

    g.game.findPath("/Canvas/Panel")->getComponent<Image>()->color = {1, 1, 1, 0.5f};
    Picture faded = test::render(g.game, 400, 400);
    EXPECT_LE(faded.at(270, 200).maxDifference({128, 0, 0}), 2);
}

TEST(PictureFiles, DrawingsAreRasterisedAtTheDrawnSizeAndAgainAfterAResize) {
    AssetGame g(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [400, 400]}], "children": [
            {"name": "Panel", "position": [200, 200], "size": [400, 400],
             "components": [{"type": "Image", "picture": "vector_halves", "color": [1, 1, 1, 1]}]}]}]})");
    for (int size : {100, 400}) {
        Picture p = test::render(g.game, size, size);
        EXPECT_LE(p.at(size / 4, size / 2).maxDifference({255, 0, 0}), 2) << size;
        EXPECT_LE(p.at(size * 3 / 4, size / 2).maxDifference({0, 255, 0}), 2) << size;
        // The bar is 2% of the width: a few pixels wide at 400, yet never smeared across a tenth.
        EXPECT_GE(p.at(size / 2, size / 2).brightness(), 500) << size;
        EXPECT_LE(p.at(size / 2 + size / 20, size / 2).maxDifference({0, 255, 0}), 2) << size;
    }
}

TEST(PictureFiles, AnimatedFiguresAreDrawnLimbByLimbInTheirClipsPose) {
    EpisodeFolder folder;
    fs::create_directories(folder.episode / "figures");
    std::ofstream(folder.episode / "figures/Walker.figure")
        << R"({"kind": "person", "body": [0, 0, 0], "rim": [0, 0, 0, 0], "clips": {"walk": "walk"}})";
    const char* scene = R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 1.5, "background": [1, 1, 1, 1]}]},
        {"name": "Walker", "components": [{"type": "SkeletonAnimation", "clips": {"walk": 1}, "startClip": "walk"}]}]})";
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{test::sdlFixtureRegistry(), store, platform, BuildList{2, folder.episode, {}}};
    game.adopt(SceneLoader(test::sdlFixtureRegistry()).loadText(scene, "walker.json", game));
    game.frame(1.0 / 60);
    auto dark = [](test::Rgb c) { return c.brightness() < 100; };
    Picture first = test::render(game, 300, 300);
    // A dark figure two units high stands in the middle: its head near the top, its feet near the bottom.
    EXPECT_GT(first.count(140, 60, 160, 80, dark), 100);
    EXPECT_GT(first.count(100, 230, 200, 250, dark), 50);
    // A quarter of a stride on, the legs are elsewhere.
    for (int i = 0; i < 15; ++i)
        game.frame(1.0 / 60);
    Picture later = test::render(game, 300, 300);
    EXPECT_GT(first.differingShare(later, 40, {90, 160, 120, 100}), 0.05);
}

TEST(PictureFiles, AFigureShownByAChildIsDrawnOnlyWhileTheChildShows) {
    EpisodeFolder folder;
    fs::create_directories(folder.episode / "figures");
    std::ofstream(folder.episode / "figures/Hand.figure")
        << R"({"kind": "hand", "size": [2, 2], "shown_by": "Held", "body": [0, 0, 0], "shade": [0, 0, 0],
               "clips": {"reach": "reach"}})";
    const char* scene = R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 1.5, "background": [1, 1, 1, 1]}]},
        {"name": "Hand", "components": [{"type": "SkeletonAnimation", "clips": {"reach": 1}, "startClip": "reach"}],
         "children": [{"name": "Held", "active": false}]}]})";
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{test::sdlFixtureRegistry(), store, platform, BuildList{2, folder.episode, {}}};
    game.adopt(SceneLoader(test::sdlFixtureRegistry()).loadText(scene, "hand.json", game));
    game.frame(1.0 / 60);
    auto dark = [](test::Rgb c) { return c.brightness() < 100; };
    EXPECT_EQ(test::render(game, 300, 300).count(0, 0, 300, 300, dark), 0);
    game.findPath("/Hand/Held")->setActive(true);
    game.frame(1.0 / 60);
    EXPECT_GT(test::render(game, 300, 300).count(0, 0, 300, 300, dark), 500);
}

// The pixels of a region that pass `pred`: their bounding box, empty where none does.
template <class Pred> SDL_Rect boundsOf(const Picture& p, SDL_Rect region, Pred pred) {
    int x0 = region.x + region.w, y0 = region.y + region.h, x1 = region.x - 1, y1 = region.y - 1;
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x)
            if (pred(p.at(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return {x0, y0, std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1)};
}

// The pivot is the point of the sprite on its object, of a picture and of a figure standing in its
// sprite's box alike, mirrored with the object.
TEST(PictureFiles, PicturesAndFiguresSitOnTheirObjectsAtTheirPivot) {
    struct Case {
        const char* pivot;
        float scaleX;
        SDL_Rect picture, figure; // the boxes on a 400 x 400 screen, 100 pixels a unit
    };
    const Case cases[] = {
        {"[0.5, 0.5]", 1, {50, 150, 100, 100}, {250, 100, 100, 200}},
        {"[0.5, 0]", 1, {50, 100, 100, 100}, {250, 0, 100, 200}},
        {"[0, 0.5]", -1, {0, 150, 100, 100}, {200, 100, 100, 200}},
    };
    for (const Case& c : cases) {
        EpisodeFolder folder;
        fs::create_directories(folder.episode / "figures");
        std::ofstream(folder.episode / "figures/Walker.figure")
            << R"({"kind": "person", "body": [0, 0, 0], "shade": [0, 0, 0], "rim": [0, 0, 0, 0], "clips": {}})";
        const std::string placed = fmt::format(R"("pivot": {}}}], "scale": [{}, 1, 1]}})", c.pivot, c.scaleX);
        const std::string scene =
            R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 2, "background": [1, 1, 1, 1]}]},
            {"name": "Door", "position": [-1, 0, 0], "components": [{"type": "Sprite", "picture": "menu/halves", "size": [1, 1], )" +
            placed + R"(,
            {"name": "Walker", "position": [1, 0, 0], "components": [{"type": "SkeletonAnimation", "clips": {"idle": 1}, "startClip": "idle"},
             {"type": "Sprite", "size": [1, 2], )" +
            placed + "]}";
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game{test::sdlFixtureRegistry(), store, platform, BuildList{2, folder.episode, {}}};
        game.adopt(SceneLoader(test::sdlFixtureRegistry()).loadText(scene, "pivots.json", game));
        game.frame(1.0 / 60);
        Picture p = test::render(game, 400, 400);

        SDL_Rect door = boundsOf(p, {0, 0, 200, 400}, [](test::Rgb x) { return x.brightness() < 700; });
        EXPECT_NEAR(door.x, c.picture.x, 2) << c.pivot;
        EXPECT_NEAR(door.y, c.picture.y, 2) << c.pivot;
        EXPECT_NEAR(door.w, c.picture.w, 2) << c.pivot;
        EXPECT_NEAR(door.h, c.picture.h, 2) << c.pivot;
        const test::Rgb red{255, 0, 0};
        const int quarter = door.x + door.w / 4, middle = door.y + door.h / 2;
        EXPECT_EQ(p.at(quarter, middle).maxDifference(red) <= 2, c.scaleX > 0) << "mirrored " << c.pivot;

        // The figure stands on the middle of its box's bottom (its feet a little past it) and reaches near
        // its top.
        SDL_Rect walker = boundsOf(p, {200, 0, 200, 400}, [](test::Rgb x) { return x.brightness() < 100; });
        ASSERT_GT(walker.h, 0) << c.pivot;
        EXPECT_NEAR(walker.y + walker.h, c.figure.y + c.figure.h, 8) << c.pivot;
        EXPECT_NEAR(walker.y, c.figure.y, 12) << c.pivot;
        EXPECT_NEAR(walker.x + walker.w / 2, c.figure.x + c.figure.w / 2, 15) << c.pivot;
    }
}

TEST(PictureFiles, RasterSizesStepUpAndStayWithinTheLimit) {
    struct Case {
        float w, h;
        int limit;
        std::pair<int, int> expected;
    } cases[] = {
        {8, 8, 2048, {8, 8}},        {9, 9, 2048, {10, 10}},        {100, 50, 2048, {109, 55}},
        {-100, 50, 2048, {109, 55}}, {32400, 72, 2048, {2048, 87}}, {0, 0, 2048, {8, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureCache::rasterSize(c.w, c.h, c.limit), c.expected) << c.w;
}

// A row of an opaque black, a half-clear white and a clear pixel, stretched: the ends keep their
// pixels, between them the colours blend by distance and come out multiplied by their alpha; a part
// of the row stretches only that part, an empty part to clear pixels.
TEST(PictureFiles, StretchedPicturesBlendNeighboursAndComePremultiplied) {
    SurfacePtr row(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<Uint32*>(row->pixels);
    px[0] = 0xff000000u;
    px[1] = 0x80ffffffu;
    px[2] = 0x00ffffffu;
    std::vector<Uint32> whole = stretchPremultiplied(*row, {0, 0, 3, 1}, 6, 2);
    ASSERT_EQ(whole.size(), 12u);
    EXPECT_EQ(whole[0], 0xff000000u);
    EXPECT_EQ(whole[5], 0u);
    EXPECT_EQ(whole[6], whole[0]) << "every row alike";
    // Output pixel 2 samples three quarters of the way from the black pixel to the white one.
    const Uint32 between = whole[2];
    EXPECT_GT(between >> 24, 0x80u);
    EXPECT_LT(between >> 24, 0xffu);
    EXPECT_LE(between & 0xff, between >> 24) << "premultiplied: no colour above its alpha";
    std::vector<Uint32> part = stretchPremultiplied(*row, {1, 0, 2, 1}, 2, 1);
    EXPECT_EQ(part[0], 0x80808080u);
    EXPECT_EQ(part[1], 0u);
    EXPECT_EQ(stretchPremultiplied(*row, {3, 0, 0, 1}, 2, 1), std::vector<Uint32>(2, 0u))
        << "no source pixels: clear";
}

// A large picture is rasterised in bands of rows; together they must be the picture rasterised
// whole: shapes and gradients that cross the bands' edges, no seam, no shift.
TEST(PictureFiles, APictureRasterisedInBandsIsThePictureRasterisedWhole) {
    auto file = std::filesystem::temp_directory_path() / "umbravale_bands.svg";
    std::ofstream(file)
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 10 640 360" width="640" height="360">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#102030"/><stop offset="1" stop-color="#f0a060"/></linearGradient></defs>
<rect x="-20" y="10" width="640" height="360" fill="url(#g)"/>
<circle cx="300" cy="190" r="150" fill="#20c040" fill-opacity="0.6"/>
<path d="M-20 370 L620 10 L620 60 Z" fill="#ffffff"/>
</svg>)svg";
    PictureCache::Rasterised banded = PictureCache::rasteriseFile(file, {1280, 720});
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SurfacePtr loaded(IMG_LoadSizedSVG_RW(rw, 1280, 720));
    SDL_RWclose(rw);
    std::filesystem::remove(file);
    ASSERT_TRUE(banded.surface) << banded.error;
    SurfacePtr whole(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(banded.surface->w, whole->w);
    ASSERT_EQ(banded.surface->h, whole->h);
    // The rasteriser steps each edge down the rows from its top, which a band restarts: a long
    // slanted edge may land a fraction of a pixel apart. A seam or a shift would change whole rows.
    long differing = 0;
    int worstRow = 0;
    for (int y = 0; y < whole->h; ++y) {
        int inRow = 0;
        for (int x = 0; x < whole->w; ++x) {
            Uint32 a = static_cast<Uint32*>(banded.surface->pixels)[y * banded.surface->pitch / 4 + x];
            Uint32 b = static_cast<Uint32*>(whole->pixels)[y * whole->pitch / 4 + x];
            int d = 0;
            for (int shift : {0, 8, 16, 24})
                d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            inRow += d > 48;
        }
        differing += inRow;
        worstRow = std::max(worstRow, inRow);
    }
    EXPECT_LT(double(differing) / (whole->w * whole->h), 0.002);
    EXPECT_LT(worstRow, whole->w / 50) << "a seam or a shifted band";
}

TEST(PictureFiles, NamesAreLookedUpInTheEpisodeThenBesideIt) {
    EpisodeFolder folder;
    AssetFinder finder(folder.episode);
    EXPECT_EQ(finder.picture("menu/halves"), folder.episode / "pictures/menu/halves.png");
    EXPECT_EQ(finder.picture("menu/halves.png"), folder.episode / "pictures/menu/halves.png");
    EXPECT_EQ(finder.picture("vector_halves"), folder.root / "shared/pictures/vector_halves.svg");
    EXPECT_FALSE(finder.picture("vector"));
    EXPECT_FALSE(finder.picture(""));
    EXPECT_FALSE(AssetFinder().picture("menu/halves"));
}

} // namespace
} // namespace umbra::sdl
