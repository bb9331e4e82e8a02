#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/game/TestGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace umbra::test {

// The puzzle panels of episode two at their fixture build indices (tests/fixtures/puzzles).
inline BuildList puzzleBuildList() {
    return BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/puzzles/episode2/build.json");
}

namespace panel {
inline constexpr int kDarkParkCodes = 9;
inline constexpr int kHeartBeat = 12;
inline constexpr int kCables = 18;
inline constexpr int kBooks = 22;
inline constexpr int kServerRoom = 24;
inline constexpr int kClock = 30;
inline constexpr int kSunSymbols = 31;
inline constexpr int kMasks = 39;
inline constexpr int kCandles = 40;
} // namespace panel

// Episode two with the puzzle panels as its scenes.
struct PuzzleGame : TestGame<HeadlessPlatform> {
    PuzzleGame() : TestGame(puzzleBuildList()) {}

    Color color(std::string_view path) { return script<Image>(path).color; }
    unsigned plays(std::string_view path) { return script<AudioSource>(path).plays(); }
    // Presses the object and moves the finger through the points, one a frame, without letting go.
    void dragWithoutRelease(std::string_view path, const std::vector<Vec2>& points) {
        game.ui().pointerDown(UiSystem::centre(obj(path)));
        frames(1);
        for (Vec2 p : points) {
            game.ui().pointerMove(p);
            frames(1);
        }
    }
    void release(Vec2 at) {
        game.ui().pointerUp(at);
        frames(1);
    }
};

} // namespace umbra::test
