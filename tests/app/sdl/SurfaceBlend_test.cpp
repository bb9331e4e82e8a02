/*
 * Checks the blending routines pixel by pixel against an independent result: blendOver exactly
 * against the formula in blended(), blendPicture against SDL's own blit within two levels. The
 * surfaces are tiny and the drawn areas reach past their edges, so clipping is tested along with
 * the colours. The last test covers the surfaces that are refused.
 */
#include "app/sdl/SdlHandles.h"
#include "app/sdl/SurfaceBlend.h"

#include <cmath>
#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

// The blend of one channel as SDL's blend mode defines it, rounded to the nearest.
int blended(int source, int destination, int alpha) {
    // For 250 over 10 at alpha 191: (250 * 191 + 10 * 64) / 255 = 189.76, so 190.
    return int(std::lround((source * alpha + destination * (255 - alpha)) / 255.0));
}

TEST(SurfaceBlend, BlendsEveryChannelAsSdlsBlendModeAndStaysInsideTheRectAndTheSurface) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // Seven wide: one run of four pixels at a time and a tail of three.
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 9, 3, 32, format));
        ASSERT_TRUE(s);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 200, 255, 100));
        const SDL_Color cover{250, 0, 128, 191};
        // On the 9 x 3 surface only columns 2 to 8 and rows 1 to 2 are left of this rectangle,
        // which is what inside tests below.
        ASSERT_TRUE(blendOver(s.get(), {2, 1, 10, 5}, cover)); // reaches past the right and bottom
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) {
                // The pitch is in bytes and may include padding, so a row starts at pitch / 4
                // pixels, not at the width.
                Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                Uint8 r, g, b, a;
                SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
                bool inside = x >= 2 && y >= 1;
                EXPECT_EQ(r, inside ? blended(250, 10, 191) : 10) << x << "," << y;
                EXPECT_EQ(g, inside ? blended(0, 200, 191) : 200) << x << "," << y;
                EXPECT_EQ(b, inside ? blended(128, 255, 191) : 255) << x << "," << y;
                // A format without an alpha mask reads back as 255, so the 100 it was filled with
                // can be expected only where alpha is stored.
                if (s->format->Amask) {
                    // Alpha blends as a channel whose source is 255, not the cover's 191: (255 *
                    // 191 + 100 * 64) / 255 gives 216.
                    EXPECT_EQ(a, inside ? blended(255, 100, 191) : 100) << x << "," << y;
                }
            }
        }
    }
}

// A row of clear, opaque and translucent runs, premultiplied, blended at an offset that cuts it on
// both sides, untinted and tinted, against SDL's own blit of the same picture straight.
TEST(SurfaceBlend, BlendsAPremultipliedPictureAsSdlBlitsItStraight) {
    constexpr int kWidth = 44;
    // Columns 0 to 17 are clear, 18 to 35 opaque, and 36 to 43 translucent with alpha rising from
    // 210 to 245.
    auto straight = [](int x) -> SDL_Color {
        if (x < 18) return {0, 0, 0, 0};
        if (x < 36) return {200, 90, 30, 255};
        return {40, 250, 120, Uint8(30 + x * 5)};
    };
    PremultipliedPicture picture;
    picture.width = kWidth;
    picture.height = 2;
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kWidth; ++x) {
            SDL_Color c = straight(x);
            // Premultiplies one channel: at x 36 alpha is 210, so green 250 is stored as 206. The
            // source surface gets the same colour straight, as SDL's blend mode expects it.
            auto times = [&](Uint8 v) { return Uint32(std::lround(v * c.a / 255.0)); };
            picture.pixels.push_back((Uint32(c.a) << 24) | (times(c.r) << 16) | (times(c.g) << 8) |
                                     times(c.b));
            static_cast<Uint32*>(source->pixels)[y * source->pitch / 4 + x] =
                SDL_MapRGBA(source->format, c.r, c.g, c.b, c.a);
        }
    // Runs once all the pixels are in; the clear and translucent columns make the picture not
    // opaque.
    picture.measure();
    ASSERT_FALSE(picture.opaque);
    for (SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 128, 64, 200}}) {
        SCOPED_TRACE(int(tint.a));
        SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, 40, 4, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(ours.get(), nullptr, SDL_MapRGB(ours->format, 10, 60, 220));
        // A copy of the background, so both blends start from equal pixels.
        SurfacePtr sdls(SDL_ConvertSurface(ours.get(), ours->format, 0));
        // At x -3 the first three columns fall off the left and the last one off the right,
        // leaving picture columns 3 to 42. Rows 0 and 3 are not covered and must keep the
        // background.
        ASSERT_TRUE(blendPicture(ours.get(), picture, -3, 1, tint));
        SDL_SetSurfaceColorMod(source.get(), tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source.get(), tint.a);
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        // SDL_BlitSurface writes the clipped rectangle back into its argument, so a new one is
        // needed for each tint.
        SDL_Rect at{-3, 1, kWidth, 2};
        SDL_BlitSurface(source.get(), nullptr, sdls.get(), &at);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 40; ++x) {
                Uint32 a = static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x];
                Uint32 b = static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x];
                // Blue, green and red; the top byte of RGB888 holds no colour and is not compared.
                // Two levels are allowed because premultiplied channels were already rounded once
                // before blending.
                for (int shift : {0, 8, 16})
                    EXPECT_NEAR(int((a >> shift) & 0xff), int((b >> shift) & 0xff), 2) << x << "," << y;
            }
    }
}

TEST(SurfaceBlend, RefusesSurfacesItCannotBlendInto) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(blendOver(s.get(), {0, 0, 4, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(blendOver(nullptr, {0, 0, 4, 4}, {1, 2, 3, 4}));
    PremultipliedPicture picture;
    // blendOver accepts this format in the first test. blendPicture does not, as its pixels are
    // packed with red in bits 16 to 23, where ABGR8888 has blue.
    SurfacePtr abgr(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(blendPicture(s.get(), picture, 0, 0));
    EXPECT_FALSE(blendPicture(abgr.get(), picture, 0, 0)) << "red and blue in other bytes";
}

} // namespace
} // namespace umbra::sdl
