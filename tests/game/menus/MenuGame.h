#pragma once

#include "engine/scene/BuildList.h"
#include "tests/game/TestGame.h"
#include "tests/game/links/RecordingGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace umbra::test {

// Episode two over the menu fixtures: the real router, notice and chapter menu, a chapter-like scene 3
// with the pause panel, and a scene at every index up to 44.
template <class P = RecordingPlatform> struct MenuGame : TestGame<P> {
    MenuGame()
        : TestGame<P>(
              BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) / "fixtures/menus/episode2/build.json")) {
    }

    // A scene of its own, on top of the scene at `index`.
    void load(std::string_view json, int index = 4) {
        this->game.startScene(index);
        TestGame<P>::load(json);
    }
};

} // namespace umbra::test
