/*
 * Checks four small groups of scripts that deal with display settings and help: the frame-time
 * overlay, the switch for quality-dependent objects, the fixed frame rates and the one-time help.
 * Apart from the formatting test, each writes any keys it needs, loads a tiny scene from text, and
 * looks at what the scripts did as they started. The keys must be set before the load, because the
 * scripts act on them then.
 */
#include "engine/ui/Gui.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/GraphicSetteings.h"
#include "game/menus/HelpButtons.h"
#include "tests/game/menus/MenuGame.h"

#include <gtest/gtest.h>

namespace umbra::test {

// The time gets one decimal and the rate none: 1/60 s is 16.67 ms, written 16.7. For 0.4 s the
// rate is 1 / 0.4 = 2.5, which must give 3; rounding halves to even would give 2.
TEST(FPSDisplay, ReadsTheLastFramesTimeInMillisecondsAndFramesASecond) {
    EXPECT_EQ(FPSDisplay::format(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::format(1.0f / 30), "33.3 ms (30 fps)");
    EXPECT_EQ(FPSDisplay::format(1.0f / 120), "8.3 ms (120 fps)");
    EXPECT_EQ(FPSDisplay::format(0.05f), "50.0 ms (20 fps)");
    // Halves round away from zero, as the game's number format does.
    EXPECT_EQ(FPSDisplay::format(0.4f), "400.0 ms (3 fps)");
}

TEST(FPSDisplay, DrawsItsLabelFromTheUnscaledFrameEvenWhenPaused) {
    MenuGame g;
    g.load(R"({"objects": [{"name": "FPS", "components": [{"type": "FPSDisplay"}]}]})");
    // Paused time makes the two clocks easy to tell apart: from the scaled frame the label would
    // read 0.0 ms and about 60000 fps.
    g.game.setTimeScale(0.001);
    g.frames(3);
    auto& overlay = g.script<FPSDisplay>("/FPS");
    EXPECT_FLOAT_EQ(overlay._delta, 1.0f / 60);
    EXPECT_EQ(overlay._text, "16.7 ms (60 fps)");
    Gui gui;
    g.game.drawGui(gui);
    ASSERT_EQ(gui.labels().size(), 1u);
    const Gui::Label& label = gui.labels()[0];
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    EXPECT_FLOAT_EQ(label.x, 200);
    EXPECT_FLOAT_EQ(label.y, 300);
    EXPECT_FLOAT_EQ(label.width, 500);
    EXPECT_FLOAT_EQ(label.height, 100);
    // The next frame's duration replaces the last one's.
    g.game.frame(1.0 / 30);
    EXPECT_EQ(overlay._text, "33.3 ms (30 fps)");
}

TEST(GraphicSetteings, TheSavedQualityLevelShowsOrHidesItsObjects) {
    struct Case {
        int level;
        bool a, b;
    };
    // Objects A and B start shown and hidden; levels other than 0 and 1 leave them so.
    for (Case c : {Case{0, false, false}, {1, true, true}, {2, true, false}}) {
        MenuGame g;
        g.save.set(keys::QualityLevel, c.level);
        g.load(R"({"objects": [{"name": "A"}, {"name": "B", "active": false},
            {"name": "Switch", "components": [{"type": "GraphicSetteings", "GraphicyObjects": ["/A", "/B"]}]}]})");
        EXPECT_EQ(g.active("/A"), c.a) << "QualityLevel " << c.level;
        EXPECT_EQ(g.active("/B"), c.b) << "QualityLevel " << c.level;
        auto& sw = g.script<GraphicSetteings>("/Switch");
        sw.HighGraphic();
        EXPECT_TRUE(g.active("/A") && g.active("/B"));
        sw.LowGraphic();
        EXPECT_FALSE(g.active("/A") || g.active("/B"));
        // HighGraphic and LowGraphic change only the objects. The saved level survives both calls.
        EXPECT_EQ(g.save.get(keys::QualityLevel), c.level);
    }
}

TEST(FixedFrameRates, SetTheTargetWhenTheirSceneStartsAndWriteNoKey) {
    for (auto [type, fps] : {std::pair{"Set_120_Fps", 120}, std::pair{"Set_60_Fps", 60}}) {
        MenuGame g;
        g.save.set(keys::FrameRate, 30);
        // Starts from 30, a rate neither script sets, so the new target can only come from the
        // script.
        g.game.setTargetFrameRate(30);
        g.load(fmt::format(R"({{"objects": [{{"name": "Fps", "components": [{{"type": "{}"}}]}}]}})", type));
        EXPECT_EQ(g.game.targetFrameRate(), fps) << type;
        EXPECT_EQ(g.save.get(keys::FrameRate), 30) << type;
    }
}

TEST(HelpButtons, PlaysOnlyWhileTheHelpHasNotBeenShown) {
    struct Case {
        int before;
        bool shown;
        int after;
    };
    // Only 0 plays the help, and playing it stores 1. A stored 2 stays 2, so the key is neither
    // counted up nor reset on later starts.
    for (Case c : {Case{0, true, 1}, {1, false, 1}, {2, false, 2}}) {
        MenuGame g;
        g.save.set(keys::ButtonsHelp, c.before);
        g.load(R"({"objects": [{"name": "Help_Timeline", "active": false},
            {"name": "Help", "components": [{"type": "HelpButtons", "Timeline_First": "/Help_Timeline"}]}]})");
        EXPECT_EQ(g.active("/Help_Timeline"), c.shown) << "ButtonsHelp " << c.before;
        EXPECT_EQ(g.save.get(keys::ButtonsHelp), c.after) << "ButtonsHelp " << c.before;
    }
}

} // namespace umbra::test
