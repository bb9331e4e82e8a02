#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "game/GameFiles.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "tests/game/TestGame.h"

#include <gtest/gtest.h>

namespace umbra::test {

// The shipped building, walked as the player does: Room 1, the server room, back to Room 1.
TEST(ShippedAmbience, TheServerRoomHumsFromItsStartAndStopsInRoomOne) {
    TestGame<HeadlessPlatform> g(episodeBuildList(2));
    g.save.set(keys::LevelSave, 17);
    g.start(17);
    g.start(24);
    auto* hum = g.game.sharedInstance<BuidlingAmbient_2_Sound>();
    auto* building = g.game.sharedInstance<BuidlingAmbient_1_Sound>();
    ASSERT_NE(hum, nullptr);
    ASSERT_NE(building, nullptr);
    AudioSource& humTrack = *hum->gameObject().getComponent<AudioSource>();
    AudioSource& buildingTrack = *building->gameObject().getComponent<AudioSource>();
    g.wait(2);
    // The room's rules pause both ambiences; the hum then plays from its beginning.
    EXPECT_TRUE(humTrack.isPlaying());
    EXPECT_NEAR(humTrack.position(), 2.0, 0.05);
    EXPECT_FALSE(buildingTrack.isPlaying());
    // Entering again starts the hum over.
    g.start(24);
    EXPECT_TRUE(humTrack.isPlaying());
    EXPECT_LT(humTrack.position(), 0.1);

    g.start(17);
    EXPECT_FALSE(humTrack.isPlaying());
    EXPECT_TRUE(buildingTrack.isPlaying());
}

} // namespace umbra::test
