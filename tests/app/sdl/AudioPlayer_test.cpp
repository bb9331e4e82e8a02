/*
 * Drives an AudioPlayer against real Game scenes and checks which mixer channel each AudioSource
 * holds, at what volume, and what is written to the error stream. A test changes the source or the
 * game first and then calls sync, because the channel and mixer state are compared after that
 * call. SDL picks its audio driver from an environment variable, so the variable is set before the
 * player is created. Three drivers are used: the dummy one, a name that does not exist, and the
 * disk one that writes the sound to a file.
 */
#include "app/sdl/AudioPlayer.h"
#include "app/sdl/audio/Mixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "tests/app/sdl/SdlFixture.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <thread>

namespace umbra::sdl {
namespace {

using namespace std::chrono_literals;

// Syncs frame by frame until `done` holds; the device opens and sounds render in the background.
template <class Done> bool syncUntil(AudioPlayer& player, const Game& game, Done done) {
    // The deadline makes a sound that never arrives a failed assertion instead of a hang. The
    // condition is tested after a sync, so it sees at least one even when it holds at once.
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
        player.sync(game);
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

struct SceneGame {
    // Declared before the game, which is constructed from the store and platform and so has to be
    // destroyed ahead of them.
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game{test::sdlFixtureRegistry(), store, platform, BuildList{}};

    explicit SceneGame(const std::string& scene) {
        game.adopt(SceneLoader(test::sdlFixtureRegistry()).loadText(scene, "sound.json", game));
        game.frame(1.0 / 60);
    }
};

// The mixer with SDL's dummy device: it plays in time without a sound card.
struct Sound : testing::Test {
    // Members are built in this order: the driver name must be in the environment before the
    // player exists, and the scene before the reference into it.
    test::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    SceneGame g{R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "heartbeat", "loop": true, "volume": 0.5, "playOnEnable": true}]},
        {"name": "Silent", "components": [{"type": "AudioSource", "clip": "no_such_clip", "playOnEnable": true}]}]})"};
    AudioSource& music = *g.game.findPath("/Music")->getComponent<AudioSource>();
    std::ostringstream err;
    AudioPlayer player{err};

    // The channel is -1 until the clip has been rendered and the device is open, so tests wait
    // here before they read a channel number.
    bool playing() {
        return syncUntil(player, g.game, [&] { return player.channelOf(music) >= 0; });
    }
};

TEST_F(Sound, SourcesPlayWithTheirVolumeTimesTheListenerVolume) {
    ASSERT_TRUE(playing());
    int ch = player.channelOf(music);
    EXPECT_TRUE(mixer().playing(ch));
    // As in SDL_mixer, a volume of -1 asks for the current value without changing it. The source's
    // 0.5 gives 64 of 128; with the listener at 0.5 too, 0.5 x 0.5 gives 32.
    EXPECT_EQ(mixer().volume(ch, -1), MIX_MAX_VOLUME / 2);
    g.game.setListenerVolume(0.5f);
    player.sync(g.game);
    EXPECT_EQ(mixer().volume(ch, -1), MIX_MAX_VOLUME / 4);
    // A clip that names no sound is silent, and nothing breaks.
    EXPECT_EQ(player.channelOf(*g.game.findPath("/Silent")->getComponent<AudioSource>()), -1);
    EXPECT_EQ(err.str(), "");
}

TEST_F(Sound, PauseResumeStopAndSwitchingOffFollowTheSource) {
    ASSERT_TRUE(playing());
    int ch = player.channelOf(music);
    music.pause();
    player.sync(g.game);
    EXPECT_TRUE(mixer().paused(ch));
    music.unPause();
    player.sync(g.game);
    EXPECT_FALSE(mixer().paused(ch));
    music.stop();
    player.sync(g.game);
    EXPECT_EQ(player.channelOf(music), -1);
    // The number saved before the stop is needed here, as the source no longer has a channel to
    // ask for.
    EXPECT_FALSE(mixer().playing(ch));
    music.play();
    player.sync(g.game);
    ASSERT_GE(player.channelOf(music), 0) << "a sound rendered once starts at once";
    music.setEnabled(false);
    player.sync(g.game);
    EXPECT_EQ(player.channelOf(music), -1);
    music.setEnabled(true); // a play-on-enable source starts again
    player.sync(g.game);
    EXPECT_GE(player.channelOf(music), 0);
    // Here the component stays enabled and only its object is switched off, which must free the
    // channel as well.
    g.game.findPath("/Music")->setActive(false);
    player.sync(g.game);
    EXPECT_EQ(player.channelOf(music), -1);
}

TEST(SoundWithoutDevice, TheGamePlaysSilentAndSaysSoInOneLine) {
    test::ScopedEnv driver{"SDL_AUDIODRIVER", "no_such_driver"};
    SceneGame g{R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "heartbeat", "loop": true, "playOnEnable": true}]}]})"};
    std::ostringstream err;
    AudioPlayer player{err};
    // Opening fails in the background, so the message may take several syncs to appear.
    ASSERT_TRUE(syncUntil(player, g.game, [&] { return !err.str().empty(); }));
    // Further syncs would add more lines if the failure were reported each time; the exact
    // comparison below catches that.
    for (int i = 0; i < 3; ++i)
        player.sync(g.game);
    EXPECT_EQ(err.str(), "no audio device: playing without sound\n");
    EXPECT_FALSE(player.open());
}

// SDL's disk driver records what the mixer plays: the first chapter's scene is heard.
TEST(SoundRecording, TheFirstChapterScenePlaysAudibly) {
    std::filesystem::path file = test::tempPath("recorded.raw");
    {
        test::ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
        test::ScopedEnv out{"SDL_DISKAUDIOFILE", file.c_str()};
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, episodeBuildList(2));
        // Through the chapter menu, which gives a fresh store its volume, as a player comes.
        game.startScene(2);
        for (int i = 0; i < 3; ++i)
            game.frame(1.0 / 60);
        game.startScene(3);
        game.frame(1.0 / 60);
        // At volume zero the recording would hold only silence, and the count at the end would
        // fail for a misleading reason.
        ASSERT_GT(game.listenerVolume(), 0);
        std::ostringstream err;
        AudioPlayer player{err};
        auto anyPlaying = [&] {
            for (const auto& o : game.objects())
                if (auto* s = o->getComponent<AudioSource>(); s && player.channelOf(*s) >= 0) return true;
            return false;
        };
        ASSERT_TRUE(syncUntil(player, game, anyPlaying)) << err.str();
        // The sleeps add up to at least 0.3 s of real time, which the driver needs to write sound;
        // the game itself advances 0.5 s.
        for (int i = 0; i < 30; ++i) {
            game.frame(1.0 / 60);
            player.sync(game);
            std::this_thread::sleep_for(10ms);
        }
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    // Silence in signed samples is all zero bytes, so a file of the right length is not enough:
    // over 1000 bytes must differ from zero.
    EXPECT_GT(std::count_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; }), 1000)
        << bytes.size() << " bytes recorded";
}

} // namespace
} // namespace umbra::sdl
