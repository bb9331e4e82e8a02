/*
 * Checks the strike on the server against the game clock: a press hides the buttons at once, the
 * hit lands a second later, and the buttons come back shortly after it. The tests build a small
 * JSON scene around the script, press through Server_Attack_Button, let time run with wait and
 * read the outcome from which objects are active. The third hit breaks the server and plays one of
 * three endings, picked by a number that comes from the scene or from a later call. The hero's
 * turning and the list lengths demanded at load have tests of their own.
 */
#include "engine/core/Log.h"
#include "game/puzzles/Server_Attack_Code.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

// The server, its sparks and sounds, the three endings, the strike buttons and the hero.
std::string attackScene(int ending) {
    // fmt reads single braces as arguments, so the JSON's own braces are doubled and {ending} is
    // the one value filled in.
    return fmt::format(R"({{"objects": [
        {{"name": "Hit_0", "components": [{{"type": "AudioSource"}}]}},
        {{"name": "Hit_1", "components": [{{"type": "AudioSource"}}]}},
        {{"name": "Hit_2", "components": [{{"type": "AudioSource"}}]}},
        {{"name": "Spark_0", "active": false}}, {{"name": "Spark_1", "active": false}}, {{"name": "Spark_2", "active": false}},
        {{"name": "Server_0"}}, {{"name": "Server_1", "active": false}}, {{"name": "Server_2", "active": false}},
        {{"name": "Server_3", "active": false}},
        {{"name": "Ending_1", "active": false}}, {{"name": "Ending_2", "active": false}}, {{"name": "Ending_3", "active": false}},
        {{"name": "Hit_Box"}}, {{"name": "Strike", "active": false}}, {{"name": "Server_Strike"}},
        {{"name": "Hero", "scale": [1, 1, 1]}}, {{"name": "Left"}}, {{"name": "Right"}},
        {{"name": "Attack", "components": [{{"type": "Server_Attack_Code",
            "Number_Of_Server_hits_Need_For_Breaking": {ending},
            "Server_Hit_Audios": ["/Hit_0", "/Hit_1", "/Hit_2"],
            "Server_Hit_Sparks": ["/Spark_0", "/Spark_1", "/Spark_2"],
            "Server_Hitted": ["/Server_0", "/Server_1", "/Server_2", "/Server_3"],
            "End_Hit_Timeline": "/Ending_1", "End_Hit_Timeline2": ["/Ending_2", "/Ending_3"],
            "Server_Hit_Box": "/Hit_Box", "Strike_Button_Orginal": "/Strike",
            "Strike_Button_With_Server_Code": "/Server_Strike", "Character": "/Hero",
            "Left_Button": "/Left", "Right_Button": "/Right"}}]}}]}})",
                       fmt::arg("ending", ending));
}

// The one server picture shown, or -1.
int serverPicture(PuzzleGame& g) {
    // Two or more active pictures give 9, which equals no index, so a picture left on beside the
    // new one fails the comparison instead of passing as the first one found.
    int shown = -1;
    for (int i = 0; i < 4; ++i)
        if (g.active(fmt::format("/Server_{}", i))) shown = shown == -1 ? i : 9;
    return shown;
}

} // namespace

TEST(Server_Attack_Code, ThreePressesLandThreeHitsEachASecondLaterAndTheThirdBreaksTheServer) {
    PuzzleGame g;
    g.load(attackScene(1));
    auto& attack = g.script<Server_Attack_Code>("/Attack");
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(fmt::format("press {}", press + 1));
        attack.Server_Attack_Button();
        EXPECT_FALSE(g.active("/Server_Strike"));
        EXPECT_FALSE(g.active("/Left"));
        EXPECT_FALSE(g.active("/Right"));
        // The waits straddle the events: at 0.95 s the hit has not landed, at 1.05 s it has, at
        // 1.15 s the buttons are still hidden and at 1.25 s they are back.
        g.wait(0.95);
        // The picture index equals the hits landed so far, so before the second hit (press is 1)
        // picture 1 still shows, and 2 takes its place after it.
        EXPECT_EQ(serverPicture(g), press);
        EXPECT_FALSE(g.active(fmt::format("/Spark_{}", press)));
        g.wait(0.1);
        EXPECT_EQ(serverPicture(g), press + 1);
        EXPECT_TRUE(g.active(fmt::format("/Spark_{}", press)));
        EXPECT_EQ(g.plays(fmt::format("/Hit_{}", press)), 1u);
        g.wait(0.1);
        EXPECT_FALSE(g.active("/Left"));
        g.wait(0.1);
        EXPECT_TRUE(g.active("/Left"));
        EXPECT_TRUE(g.active("/Right"));
        EXPECT_TRUE(g.active("/Server_Strike"));
    }
    EXPECT_TRUE(g.active("/Ending_1"));
    EXPECT_FALSE(g.active("/Hit_Box"));
    EXPECT_TRUE(g.active("/Strike"));
    EXPECT_EQ(attack.Number_Of_Server_hits, 3);

    // Later presses only pause the buttons and turn the hero.
    const auto pending = g.game.scheduler().pending();
    // Just one more callback is queued by this press, and after the wait both the picture and the
    // hit count still stand at 3.
    attack.Server_Attack_Button();
    EXPECT_EQ(g.game.scheduler().pending(), pending + 1);
    g.wait(1.3);
    EXPECT_EQ(serverPicture(g), 3);
    EXPECT_EQ(attack.Number_Of_Server_hits, 3);
}

TEST(Server_Attack_Code, TheThirdHitPlaysTheChosenEndingOrNothingAtAll) {
    struct Case {
        int ending;
        const char* timeline; // nothing: the server stays at its second damage
    };
    // Numbers 0 and 4 lie on either side of the three endings and check that a number without an
    // ending stops the third hit altogether.
    const Case cases[] = {{1, "/Ending_1"}, {2, "/Ending_2"}, {3, "/Ending_3"}, {0, nullptr}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("ending {}", c.ending));
        PuzzleGame g;
        // The scene starts with 7, which has no ending, so the outcome must come from the call
        // below. That call replaces the number: adding 1 to 7 would give 8, not ending 1.
        g.load(attackScene(7));
        auto& attack = g.script<Server_Attack_Code>("/Attack");
        attack.Number_Of_Server_hits_Need_For_Breaking_Increase(c.ending);
        for (int press = 0; press < 3; ++press) {
            attack.Server_Attack_Button();
            // Long enough for the hit and the return of the buttons, so the next press starts from
            // a settled scene.
            g.wait(1.25);
        }
        for (const char* ending : {"/Ending_1", "/Ending_2", "/Ending_3"})
            EXPECT_EQ(g.active(ending), c.timeline && std::string_view(ending) == c.timeline) << ending;
        // Without an ending the third hit leaves no trace: picture 2 from the second hit stays,
        // spark and sound are missing, and the hit box remains.
        EXPECT_EQ(serverPicture(g), c.timeline ? 3 : 2);
        EXPECT_EQ(g.active("/Spark_2"), c.timeline != nullptr);
        EXPECT_EQ(g.plays("/Hit_2"), c.timeline ? 1u : 0u);
        EXPECT_EQ(g.active("/Hit_Box"), !c.timeline);
        EXPECT_EQ(g.active("/Strike"), c.timeline != nullptr);
        // The restore after the third press shows the server strike button again either way.
        EXPECT_TRUE(g.active("/Server_Strike"));
    }
}

TEST(Server_Attack_Code, EveryStrikeTurnsTheHeroToFaceTheOtherWay) {
    // The log outlives a single test, so lines written earlier could otherwise satisfy the checks
    // below.
    log().clear();
    PuzzleGame g;
    g.load(attackScene(1));
    auto& attack = g.script<Server_Attack_Code>("/Attack");
    Transform& hero = g.obj("/Hero").transform();
    // The hero starts at x = 1, so the first strike gives -1. Five strikes run past the third,
    // which breaks the server, and show that the turning goes on afterwards.
    const float facing[] = {-1, 1, -1, 1, -1};
    for (float want : facing) {
        attack.Server_Attack_Button();
        g.wait(1.25);
        EXPECT_EQ(hero.localScale(), (Vec3{want, 1, 1}));
    }
    EXPECT_TRUE(log().contains("x>0"));
    EXPECT_TRUE(log().contains("x<0"));
    // An x of 0 is neither above nor below zero, so neither turn applies and the scale stays as it
    // is.
    hero.setLocalScale({0, 1, 1});
    attack.Server_Attack_Button();
    g.wait(1.25);
    EXPECT_EQ(hero.localScale(), (Vec3{0, 1, 1}));
}

TEST(Server_Attack_Code, TheSceneMustGiveEveryHitAndEveryEndingItsObjects) {
    PuzzleGame g;
    try {
        // Three hits need four pictures, the undamaged server and one after each hit. The other
        // lists have their full length, null sounds included, so the picture list is the one at
        // fault.
        g.load(R"({"objects": [{"name": "A"}, {"name": "Attack", "components": [{"type": "Server_Attack_Code",
            "Server_Hit_Audios": [null, null, null], "Server_Hit_Sparks": ["/A", "/A", "/A"],
            "Server_Hitted": ["/A", "/A", "/A"], "End_Hit_Timeline2": ["/A", "/A"]}]}]})");
        // A load that does not throw would otherwise end the test without a failed check.
        ADD_FAILURE() << "loaded with three server pictures";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Server_Attack_Code: Server_Hitted needs 4 elements, has 3"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace umbra::test
