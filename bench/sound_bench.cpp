#include "app/synth/SoundBook.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace umbra::synth;

// The longest sound: what a scene waits for, in the background, before its music starts.
void BM_RenderLongestSound(benchmark::State& state) {
    const Recipe* longest = &soundBook().front();
    for (const Recipe& r : soundBook())
        if (r.seconds > longest->seconds) longest = &r;
    for (auto _ : state)
        benchmark::DoNotOptimize(render(*longest));
    state.SetLabel(std::string(longest->name));
}
BENCHMARK(BM_RenderLongestSound)->Unit(benchmark::kMillisecond);

// Every sound of the game once: what a whole playthrough renders in the background.
void BM_RenderEverySound(benchmark::State& state) {
    for (auto _ : state)
        for (const Recipe& r : soundBook())
            benchmark::DoNotOptimize(render(r));
}
BENCHMARK(BM_RenderEverySound)->Unit(benchmark::kMillisecond);

} // namespace
