#include "app/sdl/SdlHandles.h"
#include "app/sdl/SurfaceBlend.h"

#include <cmath>
#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

// The blend of one channel as SDL's blend mode defines it, rounded to the nearest.
int blended(int source, int destination, int alpha) {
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
        ASSERT_TRUE(blendOver(s.get(), {2, 1, 10, 5}, cover)); // reaches past the right and bottom
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) {
                Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                Uint8 r, g, b, a;
                SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
                bool inside = x >= 2 && y >= 1;
                EXPECT_EQ(r, inside ? blended(250, 10, 191) : 10) << x << "," << y;
                EXPECT_EQ(g, inside ? blended(0, 200, 191) : 200) << x << "," << y;
                EXPECT_EQ(b, inside ? blended(128, 255, 191) : 255) << x << "," << y;
                if (s->format->Amask) {
                    EXPECT_EQ(a, inside ? blended(255, 100, 191) : 100) << x << "," << y;
                }
            }
        }
    }
}

TEST(SurfaceBlend, RefusesSurfacesThatAreNot32Bit) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(blendOver(s.get(), {0, 0, 4, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(blendOver(nullptr, {0, 0, 4, 4}, {1, 2, 3, 4}));
}

} // namespace
} // namespace umbra::sdl
