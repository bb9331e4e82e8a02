#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BuildList.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "tests/app/sdl/Pictures.h"
#include "tests/app/sdl/SdlFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

using test::Picture;

// Each episode's first chapter scene, three seconds into a first visit, as `umbravale shots` draws
// it: its pictures, figures and controls against a reference. A pixel counts as different past 48
// levels (antialiased edges move a shade between library builds) and 1 % of the picture may.
constexpr int kTolerance = 48;
constexpr double kShare = 0.01;

void matchesReference(int episode, int scene) {
    SCOPED_TRACE(fmt::format("episode {} scene {}", episode, scene));
    test::testGlyphs();
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, episodeBuildList(episode));
    game.startScene(scene);
    for (int i = 0; i < 180; ++i)
        game.frame(1.0 / 60);
    Picture shot = test::render(game, 480, 270);
    auto reference = test::sdlFixtures() / fmt::format("reference/episode{}_scene{}.png", episode, scene);
    if (test::updatingReferences()) {
        shot.save(reference);
        GTEST_SKIP() << "wrote " << reference;
    }
    double share = shot.differingShare(Picture::load(reference), kTolerance);
    EXPECT_LE(share, kShare) << "differs from " << reference;
    if (share > kShare) {
        auto actual = std::filesystem::temp_directory_path() /
                      fmt::format("umbravale_episode{}_scene{}.actual.png", episode, scene);
        shot.save(actual);
        ADD_FAILURE() << "what was drawn is in " << actual;
    }
}

TEST(SceneReferences, EachEpisodesFirstChapterSceneLooksAsItsReference) {
    matchesReference(1, 3);
    matchesReference(2, 3);
}

} // namespace
} // namespace umbra::sdl
