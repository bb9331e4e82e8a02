#include "app/sdl/SdlHandles.h"
#include "app/sdl/SurfaceBlend.h"

#include <benchmark/benchmark.h>

namespace umbra::sdl {

namespace {

constexpr int kWidth = 1280, kHeight = 720;

SurfacePtr screen() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(s.get(), nullptr, 0x00406080u);
    return s;
}

// A translucent cover over the whole screen, as a dimmed panel behind a dialog.
void BlendCoverFullScreen(benchmark::State& state) {
    SurfacePtr s = screen();
    for (auto _ : state)
        blendOver(s.get(), {0, 0, kWidth, kHeight}, {20, 10, 10, 200});
}
BENCHMARK(BlendCoverFullScreen)->Unit(benchmark::kMicrosecond);

// A full-screen picture: range 0 clear but for a band, 1 half translucent, 2 opaque; untinted, or
// tinted with range 1.
void BlendPictureFullScreen(benchmark::State& state) {
    SurfacePtr s = screen();
    PremultipliedPicture p;
    p.width = kWidth;
    p.height = kHeight;
    p.pixels.resize(std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint32_t a = state.range(0) == 2   ? 255
                              : state.range(0) == 1 ? std::uint32_t(x % 256)
                                                    : (y > 600 ? 128 : 0);
            p.pixels[std::size_t(y) * kWidth + std::size_t(x)] = (a << 24) | ((a / 2) << 8);
        }
    p.measure();
    SDL_Color tint = state.range(1) ? SDL_Color{200, 180, 255, 220} : SDL_Color{255, 255, 255, 255};
    for (auto _ : state)
        blendPicture(s.get(), p, 0, 0, tint);
}
BENCHMARK(BlendPictureFullScreen)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace umbra::sdl
