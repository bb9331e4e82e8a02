#include "tests/game/puzzles/PuzzleGame.h"

#include <set>

namespace umbra::test {

// The panels are not yet in the episode's build list, so `umbravale scenes --check` does not see them:
// every panel file must load here, and the fixture build list must play each of them.
TEST(PuzzlePanels, EveryPanelLoadsAndTheFixtureBuildListPlaysEachOne) {
    const BuildList list = puzzleBuildList();
    std::set<std::filesystem::path> listed;
    for (int i = 0; i < list.size(); ++i)
        listed.insert(std::filesystem::weakly_canonical(*list.scenePath(i)));

    const auto dir = std::filesystem::path(UMBRA_SOURCE_DIR) / "scenes/episode2/puzzles";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        PuzzleGame g;
        EXPECT_NO_THROW(SceneLoader(gameRegistry()).load(entry.path(), g.game));
        EXPECT_TRUE(listed.count(std::filesystem::weakly_canonical(entry.path())));
    }
    for (int i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list.files[std::size_t(i)]);
        PuzzleGame g;
        EXPECT_NO_THROW(g.game.startScene(i));
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), i);
    }
}

} // namespace umbra::test
