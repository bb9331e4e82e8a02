#include "engine/platform/Platform.h"
#include "game/GameFiles.h"
#include "tests/game/TestGame.h"

#include <gtest/gtest.h>

namespace umbra::test {

// The shipped siren scene runs at 60 frames a second whatever the player chose; the choice stays saved.
TEST(ShippedDarkPark, TheSirenSceneRunsAtSixtyFramesASecondAndKeepsTheSavedChoice) {
    TestGame<HeadlessPlatform> g(episodeBuildList(2));
    g.save.set(keys::LevelSave, 9);
    g.save.set(keys::FrameRate, 30);
    g.game.setTargetFrameRate(30);
    g.start(9);
    EXPECT_EQ(g.game.targetFrameRate(), 60);
    EXPECT_EQ(g.save.get(keys::FrameRate), 30);
}

} // namespace umbra::test
