/*
 * Checks the music and ambience players that outlive a scene load, and the small scripts that
 * pause, resume or restart them. Scenes come from the fixture files or from JSON text, and players
 * are reached through the game's shared instances or by root path. A track's play count and
 * position tell the actions apart: a resume keeps both, while a restart raises the count and sends
 * the position back to the beginning. Time moves in frames of 1/60 second, so the expected
 * positions follow from the number of frames run.
 */
#include "game/audio/BGmusic.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "game/audio/PersistentPlayer.h"
#include "tests/game/chapter_state/ChapterGame.h"

#include <sstream>
#include <vector>

namespace umbra::test {

namespace {

// Matches come back in the order the game holds its objects, and the first test relies on this to
// find the surviving player ahead of the scene's copy. The pointers are borrowed from the game, so
// call this again after a scene load instead of keeping the result.
std::vector<GameObject*> named(Game& game, std::string_view name) {
    std::vector<GameObject*> out;
    for (const auto& o : game.objects())
        if (o->name() == name) out.push_back(o.get());
    return out;
}

} // namespace

// Fixture scene 3 holds a copy of the mountain music and resumes it; scene 5 holds one too and pauses it.
TEST(MusicPlayers, SceneLoadsKeepTheRunningTrackUnbrokenAndLaterCopiesSilent) {
    ChapterGame g;
    g.save.set(keys::LevelSave, 3);
    g.game.startScene(3);
    auto* player = g.game.sharedInstance<BGmusic_lvl_1_Mountain>();
    ASSERT_NE(player, nullptr);
    // This reference is used across all the loads below, which works because the player's object
    // is not destroyed with its scene.
    AudioSource& track = *player->gameObject().getComponent<AudioSource>();
    g.frames(60);
    double before = track.position();
    EXPECT_NEAR(before, 1.0, 1e-9);

    g.game.loadScene(3);
    // 61 frames add 61/60 second, so the position check fails if the load costs the track even one
    // frame.
    g.frames(61);
    EXPECT_EQ(g.game.sharedInstance<BGmusic_lvl_1_Mountain>(), player);
    EXPECT_EQ(track.plays(), 1u);
    EXPECT_TRUE(track.isPlaying());
    EXPECT_NEAR(track.position(), before + 61.0 / 60, 1e-9);
    auto copies = named(g.game, "BGmusic_lvl_1_Mountain");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0], &player->gameObject());
    EXPECT_EQ(copies[1]->getComponent<AudioSource>()->volume, 0);
    EXPECT_EQ(track.volume, 1);

    // The well pauses the music; back on the road it goes on from where it stopped.
    g.game.loadScene(5);
    g.frames(1);
    double paused = track.position();
    g.frames(120);
    EXPECT_FALSE(track.isPlaying());
    EXPECT_EQ(track.position(), paused);
    g.game.loadScene(3);
    g.frames(1);
    EXPECT_TRUE(track.isPlaying());
    EXPECT_EQ(track.plays(), 1u);
    EXPECT_NEAR(track.position(), paused, 1.0 / 60 + 1e-9);
    // Still two after four scene loads: the copies of the scenes left behind are gone and do not
    // pile up.
    EXPECT_EQ(named(g.game, "BGmusic_lvl_1_Mountain").size(), 2u);
}

TEST(MusicPlayers, PausingResumingOrRestartingAPlayerWithoutACopyDoesNothing) {
    ChapterGame g;
    pausePlayer<BGmusic>(g.game);
    resumePlayer<BGmusic>(g.game);
    playPlayerFromStart<BuidlingAmbient_2_Sound>(g.game);
    EXPECT_EQ(g.game.sharedInstance<BGmusic>(), nullptr);
    // The control scripts must cope in the same way: their objects start with no player in the
    // game, and the ambience player is not created for them.
    g.load(R"({"objects": [{"name": "Controls", "components": [{"type": "Scary_Ambient_Play"},
        {"type": "BuildingAmbient_Pasuse", "Set_Sound": 1},
        {"type": "Scary_Park_Ambient_Play", "Ambient_Play": 0}]}]})");
    g.frames(1);
    EXPECT_EQ(g.game.sharedInstance<BuidlingAmbient_2_Sound>(), nullptr);
}

TEST(MusicControls, EachScriptPausesResumesOrRestartsItsPlayersWhenItsObjectStarts) {
    struct Case {
        std::string component;
        // "+Mountain" resumed, "-Creepy" paused, "!Ambient2" played from its beginning.
        std::string effects;
    };
    // Leaving out Set_Sound pauses, while leaving out Ambient_Play resumes or restarts. A value
    // with no action, such as 2, 3 or -1 here, leaves all six players as they were.
    const Case cases[] = {
        {R"({"type": "BuildingAmbient_Pasuse"})", "-Ambient1"},
        {R"({"type": "BuildingAmbient_Pasuse", "Set_Sound": 1})", "+Ambient1"},
        {R"({"type": "BuildingAmbient_Pasuse", "Set_Sound": 2})", ""},
        {R"({"type": "Scary_Park_Ambient_Play"})", "+Mountain +Creepy"},
        {R"({"type": "Scary_Park_Ambient_Play", "Ambient_Play": 0})", "-Mountain -Creepy"},
        {R"({"type": "Scary_Park_Ambient_Play_2"})", "+Mountain +Creepy"},
        {R"({"type": "Scary_Park_Ambient_Play_2", "Ambient_Play": 0})", "-Mountain -Creepy"},
        {R"({"type": "Scary_Park_Ambient_Play_2", "Ambient_Play": 3})", ""},
        {R"({"type": "Scary_Park_Ambient_Play_3"})", "+Mountain +Creepy"},
        {R"({"type": "Scary_Park_Ambient_Play_3", "Ambient_Play": 0})", "-Creepy"},
        {R"({"type": "Scary_Ambient_Play"})", "!Ambient2"},
        {R"({"type": "Scary_Ambient_Play", "Ambient_Play": 0})", "-Ambient2"},
        {R"({"type": "Scary_Ambient_Play", "Ambient_Play": -1})", ""},
    };
    const std::pair<std::string, std::string> players[] = {
        {"BGmusic", "/BGmusic"},
        {"Mountain", "/BGmusic_lvl_1_Mountain"},
        {"Creepy", "/BGmusic_lvl_1_Creepy"},
        {"Zorev", "/ZorevVideo_BG_Music"},
        {"Ambient1", "/BuidlingAmbient_1_Sound"},
        {"Ambient2", "/BuidlingAmbient_2_Sound"},
    };
    for (const Case& c : cases) {
        // Both starting states are needed: a resume shows on a paused player, a pause on a playing
        // one.
        for (bool playing : {true, false}) {
            SCOPED_TRACE(c.component + (playing ? ", players playing" : ", players paused"));
            ChapterGame g;
            g.load(kPlayersScene);
            // Half a second of play puts the tracks at about 0.5, which lets the later limit of
            // 0.1 tell a restart from a resume.
            g.frames(30);
            for (const auto& [alias, path] : players)
                if (!playing) g.sound(path).pause();
            g.load(
                fmt::format(R"({{"objects": [{{"name": "Control", "active": false, "components": [{}]}}]}})",
                            c.component));
            g.frames(1);
            for (const auto& [alias, path] : players)
                EXPECT_EQ(g.sound(path).isPlaying(), playing)
                    << alias << " moved before its object was shown";
            g.obj("/Control").setActive(true);
            g.frames(1);
            for (const auto& [alias, path] : players) {
                std::istringstream in(c.effects);
                // '=' stands for a player the case does not name, which must keep its state. '+'
                // and '!' must end in playing, whichever state the player began in.
                char effect = '=';
                for (std::string t; in >> t;)
                    if (t.substr(1) == alias) effect = t[0];
                AudioSource& s = g.sound(path);
                EXPECT_EQ(s.isPlaying(), effect == '=' ? playing : effect != '-') << alias;
                EXPECT_EQ(s.plays(), effect == '!' ? 2u : 1u) << alias;
                if (effect == '!') {
                    EXPECT_LT(s.position(), 0.1) << alias;
                }
            }
        }
    }
}

TEST(MusicControls, TheAmbienceSwitchAlsoOffersItsTwoBindings) {
    ChapterGame g;
    g.load(kPlayersScene);
    g.load(
        R"({"objects": [{"name": "Switch",
            "components": [{"type": "BuildingAmbient_Pasuse", "Set_Sound": 1}]}]})");
    // The methods are looked up by their text names, so a rename shows when this test runs and not
    // when it compiles.
    const ClassInfo& info = *g.game.registry().find("BuildingAmbient_Pasuse");
    Component& sw = *g.obj("/Switch").getComponent(info);
    info.method("Pause_ambient")->call(sw, {});
    EXPECT_FALSE(g.sound("/BuidlingAmbient_1_Sound").isPlaying());
    info.method("UnPause_ambient")->call(sw, {});
    EXPECT_TRUE(g.sound("/BuidlingAmbient_1_Sound").isPlaying());
    EXPECT_EQ(g.sound("/BuidlingAmbient_1_Sound").plays(), 1u);
}

} // namespace umbra::test
