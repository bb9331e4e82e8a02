/*
 * Checks the dark park puzzle and the warning tape. In the puzzle a lighter switches the light
 * together with two colliders, and the pliers cut at whichever siren panel is open. One counter,
 * SirenTurnOff_Number, is shared by all four sirens; closing the panel compares it with four and
 * then saves and opens scene 10. The tape tests use small scenes of their own and simulated
 * contacts.
 */
#include "engine/animation/FrameAnimator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/DarkPark_Codes.h"
#include "game/puzzles/WarningTape.h"
#include "tests/game/puzzles/PuzzleGame.h"

#include <fmt/format.h>

namespace umbra::test {

namespace {

// Starts the puzzle's real scene and keeps a pointer to its script. The pointer belongs to that
// scene, so it must not be used once a frame has run after the puzzle is solved.
struct DarkPark {
    PuzzleGame g;
    DarkPark_Codes* codes = nullptr;

    DarkPark() {
        g.game.startScene(panel::kDarkParkCodes);
        codes = g.game.findFirst<DarkPark_Codes>();
    }
    bool areasOn() {
        return g.obj("/Number36/Body").getComponent<BoxCollider2D>()->enabled() &&
               g.obj("/Number36/Catch_Area").getComponent<BoxCollider2D>()->enabled();
    }
    // Not the same as !areasOn(): with one collider on and the other off both functions return
    // false, so a half-done switch fails either check.
    bool areasOff() {
        return !g.obj("/Number36/Body").getComponent<BoxCollider2D>()->enabled() &&
               !g.obj("/Number36/Catch_Area").getComponent<BoxCollider2D>()->enabled();
    }
    // "1".."4" opens a siren, "0" closes it, "P" selects the pliers.
    void play(std::string_view moves) {
        // Plays the moves without running a frame between them, so a requested scene change shows
        // only when the caller steps the game. Subtracting '0' turns the digit into the siren's
        // number, '3' into 3.
        for (char m : moves)
            if (m == 'P')
                codes->DiagonalPliers_Select();
            else
                codes->Siren_Canvas_Open(m - '0');
    }
};

} // namespace

TEST(DarkPark_Codes, TheLighterLightsAndPutsOutThePark) {
    DarkPark p;
    EXPECT_TRUE(p.g.active("/Panel/Canvas/FullDark"));
    EXPECT_FALSE(p.g.active("/Panel/Canvas/LighterLight"));
    EXPECT_TRUE(p.areasOff());

    p.codes->LighterClick();
    EXPECT_FALSE(p.g.active("/Panel/Canvas/FullDark"));
    EXPECT_TRUE(p.g.active("/Panel/Canvas/LighterLight"));
    EXPECT_TRUE(p.areasOn());
    EXPECT_EQ(p.g.plays("/Panel/Lighter_Sounds/Light"), 1u);

    p.codes->LighterClick();
    EXPECT_TRUE(p.g.active("/Panel/Canvas/FullDark"));
    EXPECT_FALSE(p.g.active("/Panel/Canvas/LighterLight"));
    EXPECT_TRUE(p.areasOff());
    EXPECT_EQ(p.g.plays("/Panel/Lighter_Sounds/Put_Out"), 1u);
    // Putting the lighter out also stops the sound of lighting it, so the two do not overlap.
    EXPECT_FALSE(p.g.obj("/Panel/Lighter_Sounds/Light").getComponent<AudioSource>()->isPlaying());

    // The counter is 0 or 1 in normal play and picks what the press does. With 2 neither branch
    // applies: the park stays dark and the lighting sound still counts one play.
    p.codes->LighterClick_Number = 2;
    p.codes->LighterClick();
    EXPECT_TRUE(p.g.active("/Panel/Canvas/FullDark"));
    EXPECT_EQ(p.g.plays("/Panel/Lighter_Sounds/Light"), 1u);
}

// Level 11 shows the light from the start but leaves the counter at 0, so the first press still
// takes the lighting branch. It changes nothing about the light, yet it plays the sound and turns
// the colliders on; only the second press puts the light out.
TEST(DarkPark_Codes, InTheSceneOfLevel11TheLightIsOnAtStartAndTheFirstPressLightsItAgain) {
    PuzzleGame g;
    g.load(R"({"objects": [{"name": "Dark"}, {"name": "Light", "active": false},
        {"name": "A", "components": [{"type": "BoxCollider2D", "enabled": false}]},
        {"name": "B", "components": [{"type": "BoxCollider2D", "enabled": false}]},
        {"name": "On", "components": [{"type": "AudioSource"}]}, {"name": "Off", "components": [{"type": "AudioSource"}]},
        {"name": "Codes", "components": [{"type": "DarkPark_Codes", "FullDark": "/Dark", "LighterLight": "/Light",
            "Level_Number": 11, "Number36": ["/A", "/B"], "LighterSounds": ["/On", "/Off"]}]}]})");
    EXPECT_TRUE(g.active("/Light"));
    EXPECT_FALSE(g.active("/Dark"));
    auto& codes = g.script<DarkPark_Codes>("/Codes");
    EXPECT_EQ(codes.LighterClick_Number, 0);
    codes.LighterClick();
    EXPECT_TRUE(g.active("/Light"));
    EXPECT_EQ(g.plays("/On"), 1u);
    EXPECT_TRUE(g.obj("/A").getComponent<BoxCollider2D>()->enabled());
    codes.LighterClick();
    EXPECT_FALSE(g.active("/Light"));
    EXPECT_TRUE(g.active("/Dark"));
}

TEST(DarkPark_Codes, ExactlyFourCutsThenAClosedPanelLeadOnAndSaveSceneTen) {
    struct Case {
        const char* moves;
        bool leaves;
    };
    // Cuts add up over all sirens, however they are spread: 1PP2PP0 makes 2 + 2 = 4 without
    // closing in between. 1PPPPP0 reaches five and misses the exact match. 1PPPP2P0 shows that the
    // fourth cut alone does not finish, since the panel is still open and a fifth cut follows. In
    // 0PPPP no siren is open, and the presses lead nowhere.
    const Case cases[] = {
        {"1PPPP0", true}, {"1P02P03P04P0", true}, {"1PPP0", false},  {"1PPPPP0", false},
        {"P", false},     {"0PPPP", false},       {"1PP2PP0", true}, {"1PPPP2P0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        DarkPark p;
        p.play(c.moves);
        p.g.frames(1);
        EXPECT_EQ(p.g.game.currentSceneIndex(), c.leaves ? 10 : 9);
        // The fallback of -1 tells a key that was never written from a saved scene number.
        EXPECT_EQ(p.g.save.get(keys::LevelSave, -1), c.leaves ? 10 : -1);
    }
}

TEST(DarkPark_Codes, ThePliersWithNoPanelOpenFinishAtFourCuts) {
    DarkPark p;
    // Sets the counter directly, since playing four cuts and closing the panel would already
    // finish the puzzle. With no panel open, the pliers themselves make the check for four.
    p.codes->SirenTurnOff_Number = 4;
    p.codes->DiagonalPliers_Select();
    p.g.frames(1);
    EXPECT_EQ(p.g.game.currentSceneIndex(), 10);
    EXPECT_EQ(p.g.save.get(keys::LevelSave), 10);
}

TEST(DarkPark_Codes, ACutShowsAndHidesTheObjectsOfTheOpenSirenOnly) {
    // Each siren gets a fresh game, because a cut leaves its objects changed. The inner loop also
    // looks at the other three sirens, which must keep their light and sound.
    for (int siren = 1; siren <= 4; ++siren) {
        SCOPED_TRACE(siren);
        DarkPark p;
        p.codes->Siren_Canvas_Open(siren);
        p.codes->DiagonalPliers_Select();
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(p.g.active(fmt::format("/Panel/Canvas/Siren_{}/Silent", n)), n == siren);
            EXPECT_EQ(p.g.active(fmt::format("/Panel/Canvas/Siren_{}/Light", n)), n != siren);
            EXPECT_EQ(p.g.active(fmt::format("/Panel/Siren_Sounds/Siren_{}", n)), n != siren);
        }
    }
    DarkPark p;
    // There is no siren 7 and so nothing to show or hide, but an open panel of any such number
    // still lets the cut count.
    p.codes->Siren_Canvas_Open(7);
    p.codes->DiagonalPliers_Select();
    EXPECT_EQ(p.codes->SirenTurnOff_Number, 1);
}

TEST(WarningTape, HangsStillUntilTheHeroWalksIntoItThenTearsWithASound) {
    PuzzleGame g;
    g.load(
        R"({"objects": [{"name": "Rope_Cut", "active": false, "components": [{"type": "AudioSource", "playOnEnable": true}]},
        {"name": "Tape", "components": [{"type": "FrameAnimator"}, {"type": "WarningTape", "RopeCut_Sound": "/Rope_Cut"}]},
        {"name": "Hero", "tag": "Player"}, {"name": "Crow", "tag": "Untagged"}]})");
    auto& animation = *g.obj("/Tape").getComponent<FrameAnimator>();
    EXPECT_FALSE(animation.enabled());
    // The crow lacks the Player tag, so its contact must neither start the animation nor show the
    // sound object.
    g.contact("/Crow", "/Tape");
    EXPECT_FALSE(animation.enabled());
    EXPECT_FALSE(g.active("/Rope_Cut"));
    g.contact("/Hero", "/Tape");
    EXPECT_TRUE(animation.enabled());
    EXPECT_TRUE(g.active("/Rope_Cut"));
    EXPECT_EQ(g.plays("/Rope_Cut"), 1u);
    // Each later entry shows the sound object again and leaves the tearing running.
    g.obj("/Rope_Cut").setActive(false);
    g.contact("/Hero", "/Tape");
    EXPECT_TRUE(animation.enabled());
    EXPECT_EQ(g.plays("/Rope_Cut"), 2u);
}

// The tape has no FrameAnimator, and this is reported while the scene loads, not at the first
// contact.
TEST(WarningTape, NeedsTheTapesAnimationOnItsObject) {
    PuzzleGame g;
    EXPECT_THROW(g.load(R"({"objects": [{"name": "Tape", "components": [{"type": "WarningTape"}]}]})"),
                 SceneError);
}

} // namespace umbra::test
