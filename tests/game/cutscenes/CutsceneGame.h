#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "tests/game/TestGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace umbra::test {

// Episode two over the cutscene fixture scenes: every index a hop goes to exists.
struct CutsceneGame : TestGame<HeadlessPlatform> {
    CutsceneGame()
        : TestGame(BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) /
                                   "fixtures/cutscenes/episode2/build.json")) {}

    // A scene of its own, on top of the empty scene at `index`.
    void load(std::string_view json, int index = 0) {
        game.startScene(index);
        TestGame::load(json);
    }
};

} // namespace umbra::test
