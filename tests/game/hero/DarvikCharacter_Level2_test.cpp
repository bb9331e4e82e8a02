/*
 * Runs level two through a slider gesture that leads to the next scene, a fixed order of stages,
 * and a language choice that shows only after a reload. Each test starts scene 2 afresh, and there
 * is no opening to wait out first. The hero's script is found by its type, and the other objects
 * by their paths.
 */
#include "engine/ui/Widgets.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "tests/game/hero/EpisodeOneGame.h"

#include <gtest/gtest.h>

namespace umbra::test {

namespace {

struct LevelTwo : EpisodeOneGame<> {
    LevelTwo() { start(2); }
    DarvikCharacter_Level2& hero() { return first<DarvikCharacter_Level2>(); }
};

} // namespace

TEST(LevelTwo, TheGestureOnTheHeroWorksAnywhereFromHalfWayAndTheNextSceneLoads42SecondsLater) {
    LevelTwo g;
    EXPECT_EQ(g.save.get(keys::LevelSave), 2);
    auto& slider = g.script<Slider>("/Canvas/Darvik_Slider");
    slider.setValue(0.49f);
    EXPECT_TRUE(g.active("/Canvas/Darvik_Slider"));
    EXPECT_FALSE(g.active("/Timelines/TimeLine_2_1"));
    slider.setValue(0.5f);
    EXPECT_FALSE(g.active("/Canvas/Darvik_Slider"));
    EXPECT_TRUE(g.active("/Timelines/TimeLine_2_1"));
    EXPECT_FALSE(g.active("/Canvas/PauseButton"));
    // Counted from the gesture, the flash is on at 1.6 s and off at 2.6 s. The loading cover is up
    // at 41.9 s with scene 2 still current, and scene 3 has replaced it at 42.1 s.
    g.wait(1.6);
    EXPECT_TRUE(g.active("/Canvas/LitghingImageEffect"));
    g.wait(1);
    EXPECT_FALSE(g.active("/Canvas/LitghingImageEffect"));
    EXPECT_TRUE(g.active("/Canvas/PauseButton"));
    g.wait(39.3);
    EXPECT_TRUE(g.active("/Canvas/Loading"));
    EXPECT_EQ(g.game.currentSceneIndex(), 2);
    g.wait(0.2);
    EXPECT_EQ(g.game.currentSceneIndex(), 3);
}

TEST(LevelTwo, EachStageWaitsForTheOneBefore) {
    LevelTwo g;
    DarvikCharacter_Level2& h = g.hero();
    const char* order[] = {"/Areas/CutScene1_1", "/Areas/CutScene1_3", "/Areas/CutScene1_4",
                           "/Areas/CutScene1_5"};
    g.contact(order[2]);
    g.contact(order[1]);
    EXPECT_EQ(h.CutSceneAndBoxStepes, 0);
    EXPECT_FALSE(g.active("/Canvas/BlackLithing1_2"));
    for (int stage = 0; stage < 4; ++stage) {
        // The third and second areas were entered out of turn above, so they have to be left
        // before a contact counts as a new entry.
        g.contact(order[stage], false);
        g.contact(order[stage]);
        EXPECT_EQ(h.CutSceneAndBoxStepes, stage + 1);
    }
    EXPECT_TRUE(g.active("/Canvas/BlackLithing1_5"));
    g.contact(order[0], false);
    g.contact(order[0]);
    EXPECT_EQ(h.CutSceneAndBoxStepes, 4) << "a stage runs once";
}

TEST(LevelTwo, TheLanguageButtonsChangeTheTextsOnlyWhenTheLevelIsLoadedAgain) {
    LevelTwo g;
    // A copy, so it keeps the old wording whatever happens to the label.
    const std::string farsi = g.script<Text>("/Canvas/PausePanel/Resume/Label").text;
    g.hero().EnglishLanguageSet();
    g.wait(1);
    EXPECT_EQ(g.save.get(keys::EnglishLanguage), 1);
    EXPECT_EQ(g.script<Text>("/Canvas/PausePanel/Resume/Label").text, farsi);
    g.game.loadScene(2);
    g.frames(2);
    // The reload builds new objects, so the label is looked up again by its path.
    EXPECT_EQ(g.script<Text>("/Canvas/PausePanel/Resume/Label").text, "Countinue");
    EXPECT_EQ(g.script<Text>("/Canvas/Subtitles/Line0").alignment, 3);
}

} // namespace umbra::test
