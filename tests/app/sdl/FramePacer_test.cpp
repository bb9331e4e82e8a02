/*
 * Checks how a target rate and a display rate become a frame interval, and how FramePacer waits
 * for that interval and returns the time that passed. A first wait(0) sets the starting point for
 * the measurements after it.
 */
#include "app/sdl/FramePacer.h"

#include <gtest/gtest.h>
#include <thread>

namespace umbra::sdl {
namespace {

struct Rate {
    int target;
    int display;
    double seconds;
};

class Intervals : public testing::TestWithParam<Rate> {};

TEST_P(Intervals, FollowTheTargetFrameRateOrThePlatformDefault) {
    EXPECT_DOUBLE_EQ(frameInterval(GetParam().target, GetParam().display), GetParam().seconds);
}

// A target of 0 or -1 falls back to the display's rate, and a display rate of 0 falls back to 60.
INSTANTIATE_TEST_SUITE_P(Rates, Intervals,
                         testing::Values(Rate{30, 60, 1.0 / 30}, Rate{60, 60, 1.0 / 60},
                                         Rate{120, 60, 1.0 / 120}, Rate{-1, 75, 1.0 / 75},
                                         Rate{0, 144, 1.0 / 144}, Rate{-1, 0, 1.0 / 60}));

TEST(FramePacer, KeepsFramesToTheirIntervalOnAverageAndMeasuresTheRealTime) {
    FramePacer pacer;
    pacer.wait(0);
    auto start = FramePacer::Clock::now();
    double measured = 0;
    // Five waits of 0.01 s should total about 0.05 s.
    for (int i = 0; i < 5; ++i)
        measured += pacer.wait(0.01);
    double real = std::chrono::duration<double>(FramePacer::Clock::now() - start).count();
    // Frames are due on a grid of the interval: one may come late and the next early, not the sum.
    EXPECT_GE(measured, 0.045);
    EXPECT_NEAR(measured, real, 0.002);
}

TEST(FramePacer, AStallCountsAsTheLongestFrame) {
    FramePacer pacer;
    pacer.wait(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The 0.3 s stall is cut to the limit exactly.
    EXPECT_DOUBLE_EQ(pacer.wait(0.01), FramePacer::kLongestFrame);
}

} // namespace
} // namespace umbra::sdl
