/*
 * Drives the second-episode hero through tagged trigger areas and checks what each one shows,
 * hides, saves, plays or schedules. Cases build their own EpisodeTwoHeroGame, so nothing carries
 * over from one to the next. The usual path is to begin a scene with edited hero data, put objects
 * and buttons in a known state, enter a tag, and compare activity, movement flags and stored keys
 * with a table row. Order matters: the hero is reachable after begin, and snapshots of the store
 * must be taken after the setup and before entering. Delayed effects are checked by stepping the
 * clock to just before and just after the moment they are due.
 */
#include "engine/core/Log.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "tests/game/hero/EpisodeTwoHero_Game.h"

#include <map>
#include <optional>

namespace umbra::test {

namespace {

using Keys = std::map<std::string, Store::Value>;

// Copies the entries into a separate map, so a snapshot taken before an action stays as it was
// while the store goes on changing.
Keys keysOf(const Store& store) {
    Keys out;
    for (const auto& [key, value] : store.entries())
        out[key] = value;
    return out;
}

// The keys written or changed since `before`.
Keys written(const Store& store, const Keys& before) {
    // The loop walks the keys present now, so an erased key is not reported, and neither is one
    // rewritten with the same value. With A=4 before and A=5, B=1 now, the result holds A=5 and
    // B=1.
    Keys out;
    for (const auto& [key, value] : keysOf(store))
        if (auto it = before.find(key); it == before.end() || it->second != value) out[key] = value;
    return out;
}

// Children are found by name with a running number from 0, so the call with "/Objects", "O" and 8
// reads /Objects/O0 to /Objects/O7. Position i of the result belongs to child i, which lets
// callers set expectations by index.
std::vector<bool> activity(EpisodeTwoHeroGame& g, const std::string& parent, const std::string& prefix,
                           int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i)
        out.push_back(g.activeSelf(parent + "/" + prefix + std::to_string(i)));
    return out;
}

// What a rule does to the held direction buttons.
enum class Hold { Kept, Stopped, Frozen };

// One row of the rule table: entering `tag` in scene `level` must turn on the objects in `shown`,
// turn off those in `hidden`, and turn off the areas in `areasHidden`. The numbers are the
// suffixes of /Objects/O0 to O7 and /Areas/B0 to B3. `keys` is the complete set of store changes,
// so an empty one means that nothing may be written.
struct ObjectRule {
    const char* tag;
    int level;
    std::vector<int> shown;
    std::vector<int> hidden;
    Hold hold;
    Keys keys;
    std::vector<int> areasHidden;
};

// Adds a persistent player of class `type` to the running scene, playing.
void addPlayer(EpisodeTwoHeroGame& g, const std::string& type) {
    // The class name is spliced in twice, once into the object name and once as the component
    // type, and playerSound relies on that name to find the object again. It goes into the JSON
    // text unescaped, so it must be a plain identifier.
    g.game.adopt(
        SceneLoader(gameRegistry())
            .loadText(R"({"objects": [{"name": "Player_)" + type +
                          R"(", "components": [{"type": "AudioSource", "playOnEnable": true}, {"type": ")" +
                          type + R"("}]}]})",
                      "player.json", g.game));
    g.frames(1);
}

// Needs an earlier addPlayer with the same `type` in the same game, because the component is
// dereferenced without a null check.
AudioSource& playerSound(EpisodeTwoHeroGame& g, const std::string& type) {
    return *g.obj("/Player_" + type).getComponent<AudioSource>();
}

} // namespace

// The fixture holds no state; it only carries the row, and the test body builds the game from it.
class EpisodeTwoHeroObjectRules : public ::testing::TestWithParam<ObjectRule> {};

TEST_P(EpisodeTwoHeroObjectRules, ShowHideStopFreezeAndSaveAsTheTagSays) {
    const ObjectRule& c = GetParam();
    EpisodeTwoHeroGame g;
    g.begin(c.level, [&](nlohmann::json& hero) { hero["Level_Number"] = c.level; });
    // Both directions are held so that a rule which stops the hero differs visibly from one which
    // leaves him alone. The rows for Number36 and Belor_GameOver in level 40 also depend on it,
    // since a hero standing still is not caught there.
    g.hero().PointerDownLeft();
    g.hero().PointerDownRight();
    // Taken before the objects are flipped below, so any object the row doesn't name is expected
    // to keep the state the scene started with.
    std::vector<bool> want = activity(g, "/Objects", "O", 8);
    for (int i : c.shown) {
        // Each named object is first put in the opposite state. Otherwise an object that was
        // already shown would pass even if the rule did nothing.
        g.obj("/Objects/O" + std::to_string(i)).setActive(false);
        want[std::size_t(i)] = true;
    }
    for (int i : c.hidden) {
        g.obj("/Objects/O" + std::to_string(i)).setActive(true);
        want[std::size_t(i)] = false;
    }
    std::vector<bool> areas(4, true);
    for (int i : c.areasHidden)
        areas[std::size_t(i)] = false;
    // Taken after begin and the button presses, so that whatever they may store is not counted as
    // the rule's doing.
    Keys before = keysOf(g.store);

    g.enter(c.tag);

    EXPECT_EQ(activity(g, "/Objects", "O", 8), want);
    EXPECT_EQ(activity(g, "/Areas", "B", 4), areas);
    // The three holds are told apart by two facts. Kept leaves the flags set and the buttons
    // visible, Stopped clears the flags but leaves the buttons, and Frozen clears the flags and
    // hides the buttons too.
    EXPECT_EQ(g.hero().MoveLeft, c.hold == Hold::Kept);
    EXPECT_EQ(g.hero().MoveRight, c.hold == Hold::Kept);
    EXPECT_EQ(g.activeSelf("/Canvas/LeftButton"), c.hold != Hold::Frozen);
    EXPECT_EQ(g.activeSelf("/Canvas/RightButton"), c.hold != Hold::Frozen);
    // Compares whole maps, so an unexpected extra key fails just as a missing one does.
    // CutScene1_1, for instance, must write FirstMantionTimeline=1 and nothing else.
    EXPECT_EQ(written(g.store, before), c.keys);
}

// A tag may appear in several rows because its effect depends on the level: Number36 shows O4 in
// level 9 but O0 in level 40. The last two rows expect no change at all. Test names are built from
// tag and level, as in Number36_9, so a new row needs a pair not used yet and a tag made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EpisodeTwo, EpisodeTwoHeroObjectRules,
    ::testing::Values(
        ObjectRule{"Number36", 9, {4}, {}, Hold::Stopped, {}, {}},
        ObjectRule{"Number36", 40, {0}, {}, Hold::Stopped, {}, {}},
        ObjectRule{"Belor_GameOver", 40, {3}, {}, Hold::Stopped, {}, {}},
        ObjectRule{"36_Enemy_Region_1", 9, {0}, {1}, Hold::Kept, {}, {}},
        ObjectRule{"36_Enemy_Region_2", 40, {2}, {1}, Hold::Kept, {}, {}},
        ObjectRule{"36_Enemy_Region_2", 9, {1}, {0}, Hold::Kept, {}, {}},
        ObjectRule{"36_Enemy_Region_ParkEntry", 9, {5}, {0}, Hold::Kept, {}, {}},
        ObjectRule{"Swing_Timeline", 39, {0}, {}, Hold::Stopped, {}, {}},
        ObjectRule{"CutScene1_1", 3, {1}, {0}, Hold::Stopped, {{"FirstMantionTimeline", 1}}, {}},
        ObjectRule{"CutScene1_2", 28, {0}, {1}, Hold::Frozen, {{"First_SawBlade_Timeline", 1}}, {}},
        ObjectRule{"CutScene1_3", 30, {2}, {3}, Hold::Frozen, {{"Second_Gem_Set", 1}}, {}},
        ObjectRule{"Pendulum", 33, {1}, {0}, Hold::Frozen, {}, {}},
        ObjectRule{"Belor_Open", 40, {5}, {4}, Hold::Frozen, {}, {}},
        ObjectRule{"Guarding_Room_Fear", 23, {0}, {}, Hold::Frozen, {{"Falling_Thing", 1}}, {}},
        ObjectRule{"Guarding_Room_Fear_2", 23, {1}, {}, Hold::Frozen, {}, {}},
        ObjectRule{"Scary_Boy", 23, {0}, {}, Hold::Frozen, {}, {}},
        ObjectRule{"End_Scary_Boy", 23, {2}, {}, Hold::Frozen, {{"Falling_Thing", 2}}, {}},
        ObjectRule{
            "First_Guarding_Room", 23, {2}, {}, Hold::Frozen, {{"First_Guarding_Room_Passed", 1}}, {0}},
        ObjectRule{"Designer_Name", 44, {0}, {}, Hold::Kept, {}, {}},
        ObjectRule{"Dialogue_Box_1", 4, {2}, {}, Hold::Frozen, {}, {0}},
        ObjectRule{"Dialogue_Box_1", 17, {1}, {}, Hold::Frozen, {}, {0}},
        ObjectRule{"Dialogue_Box_2", 17, {2}, {}, Hold::Frozen, {}, {1}},
        ObjectRule{"Dialogue_Box_3", 17, {3}, {}, Hold::Frozen, {}, {2}},
        ObjectRule{"Dialogue_Box_4", 17, {4}, {5}, Hold::Frozen, {}, {3}},
        ObjectRule{"Untagged", 17, {}, {}, Hold::Kept, {}, {}},
        ObjectRule{"CloserShot", 17, {}, {}, Hold::Kept, {}, {}}),
    [](const auto& p) { return std::string(p.param.tag) + "_" + std::to_string(p.param.level); });

TEST(EpisodeTwoHeroTriggers, AnEnemyCatchesOnlyAMovingHeroOrOneOutsideAHidingPlace) {
    struct Case {
        const char* tag;
        int level;
        bool moving;
        bool leftHidingPlace;
        std::optional<int> caughtBy; // the object shown
    };
    // In level 40 a hero who stands still and has not left a hiding place is spared by both tags,
    // while Number36 in level 9 catches him even so. The Belor_GameOver rows in level 17 show that
    // its catch is not tied to level 40.
    const Case cases[] = {
        {"Number36", 40, false, false, std::nullopt},
        {"Number36", 40, true, false, 0},
        {"Number36", 40, false, true, 0},
        {"Number36", 9, false, false, 4},
        {"Belor_GameOver", 40, false, false, std::nullopt},
        {"Belor_GameOver", 17, true, false, 3},
        {"Belor_GameOver", 17, false, true, 3},
    };
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.begin(c.level, [&](nlohmann::json& hero) { hero["Level_Number"] = c.level; });
        // With all eight objects off, one that is on afterwards can only come from the catch.
        for (int i = 0; i < 8; ++i)
            g.obj("/Objects/O" + std::to_string(i)).setActive(false);
        // Hiding goes to 1 inside the box and back to 0 outside. A hero who never went in is
        // spared in the first case, so it is the visit and the exit that make the difference here.
        if (c.leftHidingPlace) {
            g.enter("Hiding_Box");
            EXPECT_EQ(g.hero().Hiding, 1);
            g.leave("Hiding_Box");
            EXPECT_EQ(g.hero().Hiding, 0);
        }
        if (c.moving) g.hero().PointerDownLeft();
        g.enter(c.tag);
        std::vector<bool> want(8, false);
        if (c.caughtBy) want[std::size_t(*c.caughtBy)] = true;
        std::string label = std::string(c.tag) + " in " + std::to_string(c.level) +
                            (c.moving ? ", moving" : "") + (c.leftHidingPlace ? ", out of hiding" : "");
        EXPECT_EQ(activity(g, "/Objects", "O", 8), want) << label;
        // `caughtBy` is tested for holding a value, not for being nonzero, so a catch that shows
        // object 0 counts as well. Where no catch is expected, this check passes whatever the flag
        // is.
        EXPECT_FALSE(g.hero().MoveLeft && c.caughtBy) << label;
    }
}

TEST(EpisodeTwoHeroTriggers, CutscenesPauseTheirMusicAndLetTheHeroMoveOrTurnAgainLater) {
    {
        EpisodeTwoHeroGame g;
        g.begin(3, [](nlohmann::json& hero) { hero["Level_Number"] = 3; });
        addPlayer(g, "BGmusic_lvl_1_Mountain");
        g.enter("CutScene1_1");
        EXPECT_FALSE(playerSound(g, "BGmusic_lvl_1_Mountain").isPlaying());
        // The two waits add up to 29.9 s and 30.1 s, which pins the return of the music to about
        // 30 s after entering.
        g.seconds(29.9);
        EXPECT_FALSE(playerSound(g, "BGmusic_lvl_1_Mountain").isPlaying());
        g.seconds(0.2);
        EXPECT_TRUE(playerSound(g, "BGmusic_lvl_1_Mountain").isPlaying());
    }
    // The same tag pauses this music in level 28 only; in level 30 it must keep playing.
    for (int level : {28, 30}) {
        EpisodeTwoHeroGame g;
        g.begin(level, [&](nlohmann::json& hero) { hero["Level_Number"] = level; });
        addPlayer(g, "ZorevVideo_BG_Music");
        g.enter("CutScene1_2");
        EXPECT_EQ(playerSound(g, "ZorevVideo_BG_Music").isPlaying(), level != 28) << level;
    }
    for (const char* tag : {"Guarding_Room_Fear", "Guarding_Room_Fear_2"}) {
        EpisodeTwoHeroGame g;
        g.begin(23, [](nlohmann::json& hero) { hero["Level_Number"] = 23; });
        addPlayer(g, "BuidlingAmbient_1_Sound");
        g.enter(tag);
        EXPECT_FALSE(playerSound(g, "BuidlingAmbient_1_Sound").isPlaying()) << tag;
    }
    struct Case {
        const char* tag;
        const char* clip;
    };
    for (const Case& c : {Case{"Pendulum", "pick"}, Case{"First_Guarding_Room", "wake"}}) {
        EpisodeTwoHeroGame g;
        g.begin(23, [](nlohmann::json& hero) { hero["Level_Number"] = 23; });
        g.enter(c.tag);
        EXPECT_EQ(g.clips().currentClip(), c.clip) << c.tag;
        // The buttons must still be hidden at 2.95 s and back at 3.05 s, which places the end of
        // the freeze at about 3 s.
        g.seconds(2.95);
        EXPECT_FALSE(g.activeSelf("/Canvas/RightButton")) << c.tag;
        g.seconds(0.1);
        EXPECT_TRUE(g.activeSelf("/Canvas/LeftButton")) << c.tag;
        EXPECT_TRUE(g.activeSelf("/Canvas/RightButton")) << c.tag;
    }
}

TEST(EpisodeTwoHeroTriggers, TheSwingAndTheScaryBoyPlaceAndTurnTheHero) {
    EpisodeTwoHeroGame g;
    g.begin(39, [](nlohmann::json& hero) { hero["Level_Number"] = 39; });
    g.enter("Swing_Timeline");
    EXPECT_EQ(g.obj("/Hero").transform().localPosition(), (Vec3{1020, 0.05512619f, 0}));
    EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{-1, 1, 1}));
    EXPECT_EQ(g.clips().currentClip(), "wake");

    struct Case {
        float boyScale;
        float heroScale;
    };
    // The size of the hero's x scale comes from Character_X_Scale and its sign is the opposite of
    // O1's. An O1 scale of 1 gives -1.5 and -1 gives 1.5; a scale of 0 counts as not positive and
    // also gives 1.5.
    for (const Case& c : {Case{1, -1.5f}, Case{-1, 1.5f}, Case{0, 1.5f}}) {
        EpisodeTwoHeroGame s;
        s.begin(23, [](nlohmann::json& hero) {
            hero["Character_X_Scale"] = 1.5;
            hero["Character_Y_Scale"] = 1.25;
        });
        s.obj("/Objects/O1").transform().setLocalScale({c.boyScale, 1, 1});
        s.enter("Scary_Boy");
        EXPECT_EQ(s.obj("/Hero").transform().localScale(), (Vec3{c.heroScale, 1.25f, 1})) << c.boyScale;
    }
}

TEST(EpisodeTwoHeroTriggers, ClickZonesLightTheirButtonsWhileTheHeroIsInsideAndGiveBackTheButtonTheyHid) {
    struct Case {
        const char* tag;
        int zone;
        const char* hiddenButton; // nullptr: none
    };
    const Case cases[] = {{"ClickBox1", 1, nullptr},
                          {"ClickBox1_RightButton", 1, "RightButton"},
                          {"ClickBox2", 2, nullptr},
                          {"ClickBox2_RightButton", 2, "RightButton"},
                          {"ClickBox2_LeftButton", 2, "LeftButton"},
                          {"ClickBox3", 3, nullptr}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.begin();
        g.hero().PointerDownLeft();
        g.hero().PointerDownRight();
        std::string zone = "/Canvas/Zone" + std::to_string(c.zone);
        // Zone 1 holds two button and marker pairs, the other zones one, and `lit` checks as many
        // as this says.
        int buttons = c.zone == 1 ? 2 : 1;
        auto lit = [&](bool on) {
            for (int i = 0; i < buttons; ++i) {
                std::string n = std::to_string(i);
                EXPECT_EQ(g.obj(zone + "/Button" + n).getComponent<Button>()->enabled(), on)
                    << c.tag << " " << n;
                EXPECT_EQ(g.activeSelf(zone + "/Marker" + n), on) << c.tag << " " << n;
            }
        };
        g.enter(c.tag);
        lit(true);
        for (const char* side : {"LeftButton", "RightButton"}) {
            bool hidden = c.hiddenButton && std::string(side) == c.hiddenButton;
            EXPECT_EQ(g.activeSelf(std::string("/Canvas/") + side), !hidden) << c.tag << " " << side;
        }
        // Hiding a button clears the held flag of that side only, so with RightButton hidden
        // MoveLeft stays true. The null test must come first, because a std::string cannot be
        // built from a null pointer.
        EXPECT_EQ(g.hero().MoveLeft, !c.hiddenButton || std::string(c.hiddenButton) != "LeftButton") << c.tag;
        EXPECT_EQ(g.hero().MoveRight, !c.hiddenButton || std::string(c.hiddenButton) != "RightButton")
            << c.tag;

        g.leave(c.tag);
        lit(false);
        EXPECT_TRUE(g.activeSelf("/Canvas/LeftButton")) << c.tag;
        EXPECT_TRUE(g.activeSelf("/Canvas/RightButton")) << c.tag;
        // The flag cleared on entering stays cleared until the player presses again.
        EXPECT_EQ(g.hero().MoveLeft, !c.hiddenButton || std::string(c.hiddenButton) != "LeftButton") << c.tag;
    }
}

TEST(EpisodeTwoHeroTriggers, CameraFramingAreas) {
    EpisodeTwoHeroGame g;
    g.begin();
    FollowCamera& cam = g.camera();
    // The starting sizes differ from all the values expected later. That shows that leaving sets a
    // fixed 0.14 and does not bring back the 0.3 and 0.6 from before.
    cam.deadZoneWidth = 0.3f;
    cam.softZoneWidth = 0.6f;
    g.enter("LeftVcam");
    EXPECT_FLOAT_EQ(cam.deadZoneWidth, 1);
    EXPECT_FLOAT_EQ(cam.softZoneWidth, 1);
    g.leave("LeftVcam");
    EXPECT_FLOAT_EQ(cam.deadZoneWidth, 0.14f);
    EXPECT_FLOAT_EQ(cam.softZoneWidth, 0.14f);

    // Entering Cam_Height must leave the height alone; only leaving changes it, to 0.
    cam.deadZoneHeight = 0.4f;
    g.enter("Cam_Height");
    EXPECT_FLOAT_EQ(cam.deadZoneHeight, 0.4f);
    g.leave("Cam_Height");
    EXPECT_FLOAT_EQ(cam.deadZoneHeight, 0);

    g.frames(90);
    g.enter("CloserShot");
    EXPECT_FLOAT_EQ(cam.orthographicSize, 5);
    g.leave("CloserShot");
    EXPECT_FLOAT_EQ(cam.orthographicSize, 70);
    // The next ease overrides it with its own sizes.
    g.hero().RunningEnable();
    // The size stands at 70 after the exit, so reading about 5 one frame into the run shows that
    // the 70 does not last.
    g.hero().PointerDownRight();
    g.frames(1);
    EXPECT_NEAR(cam.orthographicSize, 5, 0.01);
}

TEST(EpisodeTwoHeroTriggers, StrikeAreasSwapTheOrdinaryStrikeButtonForTheirOwn) {
    struct Case {
        const char* tag;
        int button;
        bool resetFirst; // every other strike button hidden on entering
    };
    const Case cases[] = {
        {"Server_Attack", 0, false}, {"Gear_Box_1", 0, false},      {"Gear_Box_1_2", 1, true},
        {"Gear_Box_2", 2, true},     {"Server_Attack_1", 3, false}, {"Server_Attack_2", 4, false},
        {"Gear_Box_3", 5, true},     {"Server_Attack_3", 6, false}, {"Gear_Box_2_2", 7, true}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.begin();
        g.enter(c.tag);
        // All eight buttons are on at the start. Without a reset they all stay on, and with one
        // only the area's own button remains: Gear_Box_1_2 leaves just S1.
        std::vector<bool> want(8, !c.resetFirst);
        want[std::size_t(c.button)] = true;
        EXPECT_FALSE(g.activeSelf("/Canvas/Strike_Button")) << c.tag;
        EXPECT_EQ(activity(g, "/Canvas", "S", 8), want) << c.tag;

        // Everything is turned on again so that the check after leaving shows exactly which
        // buttons the exit hides.
        for (int i = 0; i < 8; ++i)
            g.obj("/Canvas/S" + std::to_string(i)).setActive(true);
        g.leave(c.tag);
        std::vector<bool> after(8, false);
        // The server's own area takes back only its button.
        if (std::string(c.tag) == "Server_Attack") after = {false, true, true, true, true, true, true, true};
        EXPECT_TRUE(g.activeSelf("/Canvas/Strike_Button")) << c.tag;
        EXPECT_EQ(activity(g, "/Canvas", "S", 8), after) << c.tag;
    }
}

TEST(EpisodeTwoHeroTriggers, LeavingTheParkEntryBringsTheEnemyBack) {
    EpisodeTwoHeroGame g;
    g.begin(9, [](nlohmann::json& hero) { hero["Level_Number"] = 9; });
    g.enter("36_Enemy_Region_ParkEntry");
    EXPECT_FALSE(g.activeSelf("/Objects/O0"));
    // Leaving undoes both halves of the entry rule: O0, hidden on entering, returns, and O5, shown
    // on entering, goes.
    g.leave("36_Enemy_Region_ParkEntry");
    EXPECT_TRUE(g.activeSelf("/Objects/O0"));
    EXPECT_FALSE(g.activeSelf("/Objects/O5"));
}

TEST(EpisodeTwoHeroTriggers, ExitsFreezeTheHeroAndChangeSceneAfterTheirDelay) {
    struct Case {
        const char* tag;
        int level;
        int target;
        bool loadingScreen;
        double delay;
    };
    // Targets are not always the neighbouring level, as 28 to 30 and 31 to 28 show. The exit from
    // 40 has no loading screen and a shorter delay, 0.4 s against 2.4 s.
    const Case cases[] = {{"Right_Next_Level", 17, 18, true, 2.4},
                          {"Right_Next_Level", 40, 41, false, 0.4},
                          {"Left_Previous_Level", 18, 17, true, 2.4},
                          {"Go_To_First_Zorev_Puzzle_Scene", 28, 30, true, 2.4},
                          {"Go_To_Zorev_First_Gem_Scene", 31, 28, true, 2.4}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        g.begin(c.level, [&](nlohmann::json& hero) { hero["Level_Number"] = c.level; });
        g.hero().PointerDownRight();
        g.enter(c.tag);
        EXPECT_FALSE(g.hero().MoveRight) << c.tag;
        EXPECT_FALSE(g.activeSelf("/Canvas/RightButton")) << c.tag;
        EXPECT_EQ(g.activeSelf("/Canvas/Loading"), c.loadingScreen) << c.tag;
        EXPECT_EQ(g.hero().Target_Level, c.target) << c.tag;
        // Stops 0.02 s short of the delay, when the old scene must still be current; a single
        // further frame must then complete the change. For level 17 that is 2.38 s in scene 17,
        // then scene 18.
        g.seconds(c.delay - 0.02);
        EXPECT_EQ(g.game.currentSceneIndex(), c.level) << c.tag;
        g.frames(1);
        EXPECT_EQ(g.game.currentSceneIndex(), c.target) << c.tag;
    }
}

TEST(EpisodeTwoHeroSawBlade, KillsOnceAVisitRaisesTheDeathCounterOfItsSceneAndRestartsTheScene) {
    struct Case {
        const char* tag;
        int level;
        float facing;
        const char* counter; // nullptr: no counter in this scene
    };
    const Case cases[] = {{"SawBlade", 30, -1, "SecondGem_Death_Number"},
                          {"SawBlade_Left_Hit", 31, 1, "ThirdGem_Death_Number"},
                          {"SawBlade", 29, -1, nullptr}};
    for (const Case& c : cases) {
        EpisodeTwoHeroGame g;
        // Both counters get a value in every case, including the scene that has none, so raising
        // the wrong one would show up as a written key. They are set before begin so that the
        // scene starts with them.
        g.save.set(keys::SecondGem_Death_Number, 4);
        g.save.set(keys::ThirdGem_Death_Number, 9);
        g.begin(c.level, [&](nlohmann::json& hero) { hero["Level_Number"] = c.level; });
        g.obj("/Objects/O3").setActive(false);
        g.hero().PointerDownRight();
        Keys before = keysOf(g.store);

        g.enter(c.tag);
        // This reference is valid only until the scene restarts, so the checks near the end look
        // the hero up again.
        DarvikCharacter_Part2& hero = g.hero();
        EXPECT_FALSE(hero.MoveRight) << c.tag;
        EXPECT_FALSE(g.activeSelf("/Canvas/RightButton")) << c.tag;
        EXPECT_FALSE(g.activeSelf("/Canvas/Strike_Button")) << c.tag;
        EXPECT_EQ(activity(g, "/Canvas", "S", 8), std::vector<bool>(8, false)) << c.tag;
        EXPECT_EQ(g.obj("/Hero").transform().localScale(), (Vec3{c.facing, 1, 1})) << c.tag;
        EXPECT_FALSE(g.activeSelf("/Objects/O2")) << c.tag;
        EXPECT_TRUE(g.sound("A1").isPlaying()) << c.tag;
        EXPECT_TRUE(g.sound("A2").isPlaying()) << c.tag;
        EXPECT_EQ(g.clips().currentClip(), "death") << c.tag;
        EXPECT_FALSE(g.clips().currentLoops()) << c.tag;
        EXPECT_EQ(hero.Zorev_Death_Number, 1) << c.tag;
        // Holds the one counter expected to change, raised by one: 4 to 5 or 9 to 10. A case with
        // a null counter matches neither name, so the map stays empty and no key at all may be
        // written.
        Keys counters;
        if (std::string(c.counter ? c.counter : "") == "SecondGem_Death_Number") counters[c.counter] = 5;
        if (std::string(c.counter ? c.counter : "") == "ThirdGem_Death_Number") counters[c.counter] = 10;
        EXPECT_EQ(written(g.store, before), counters) << c.tag;

        // A second blade within the 4.4 s changes nothing.
        g.obj("/Objects/O2").setActive(true);
        // O2 was hidden by the first hit and has just been turned back on, so a second hit that
        // counted would hide it again or raise a counter. Both blade tags are tried.
        g.enter("SawBlade");
        g.enter("SawBlade_Left_Hit");
        EXPECT_TRUE(g.activeSelf("/Objects/O2")) << c.tag;
        EXPECT_EQ(written(g.store, before), counters) << c.tag;

        // The waits add up to 1.98 s, 2.02 s, 4.32 s and 4.42 s. The first two bracket the showing
        // of O3 at about 2 s, the last two the restart at about 4.4 s.
        g.seconds(1.98);
        EXPECT_FALSE(g.activeSelf("/Objects/O3")) << c.tag;
        g.seconds(0.04);
        EXPECT_TRUE(g.activeSelf("/Objects/O3")) << c.tag;
        g.seconds(2.3);
        ASSERT_NE(g.game.findFirst<DarvikCharacter_Part2>(), nullptr) << c.tag;
        g.seconds(0.1);
        // The scene index is the same before and after a restart, so it can't prove one by itself;
        // the old hero being gone does.
        EXPECT_EQ(g.game.findFirst<DarvikCharacter_Part2>(), nullptr) << c.tag << ": the scene restarted";
        EXPECT_EQ(g.game.currentSceneIndex(), c.level) << c.tag;
    }
}

TEST(EpisodeTwoHeroSawBlade, TheDelayedShowActsOnTheObjectNumberOfTheMomentItRuns) {
    EpisodeTwoHeroGame g;
    g.begin(30, [](nlohmann::json& hero) { hero["Level_Number"] = 30; });
    g.obj("/Objects/O1").setActive(false);
    g.obj("/Objects/O3").setActive(false);
    g.enter("SawBlade");
    // Changed between the hit and the delayed step. Left alone, the step would show O3, as in the
    // test above; now it must show O1 and leave O3 off.
    g.hero().ObjectNumber = 1;
    g.seconds(2.02);
    EXPECT_TRUE(g.activeSelf("/Objects/O1"));
    EXPECT_FALSE(g.activeSelf("/Objects/O3"));
}

TEST(EpisodeTwoHeroTriggers, ARuleWhoseElementTheSceneLacksSaysSoAndDoesTheRest) {
    EpisodeTwoHeroGame g;
    // End_Scary_Boy shows object 2 in this level, and the list is cut to elements 0 and 1 so that
    // this index falls just past its end.
    g.begin(23, [](nlohmann::json& hero) {
        hero["Level_Number"] = 23;
        hero["ObjectsInScene"] = {"/Objects/O0", "/Objects/O1"};
    });
    // Cleared after begin, so the message found below must come from what follows and not from
    // loading the scene.
    log().clear();
    g.hero().PointerDownRight();
    g.enter("End_Scary_Boy");
    EXPECT_TRUE(
        log().contains("DarvikCharacter_Part2 on /Hero: ObjectsInScene has 2 elements, no element 2"));
    EXPECT_FALSE(g.hero().MoveRight);
    // The stop and the save must still happen although the show step found no object, so one
    // missing element does not end the rule early.
    EXPECT_EQ(g.save.get(keys::Falling_Thing), 2);
}

} // namespace umbra::test
