#pragma once

#include "engine/scene/BuildList.h"
#include "tests/game/hero/EpisodeOneGame.h"

#include <filesystem>

namespace umbra::test {

// Episode one over the menu fixtures: the real logo scene at 0, level one with only its main menu at 1,
// and plain levels at 2-7.
struct EpisodeOneMenus : EpisodeOneGame<> {
    EpisodeOneMenus()
        : EpisodeOneGame(BuildList::load(std::filesystem::path(UMBRA_TEST_DIR) /
                                         "fixtures/episode1_menus/episode1/build.json")) {}
};

} // namespace umbra::test
