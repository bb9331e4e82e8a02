#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/chapter_state/SceneRules.h"
#include "game/scene_checks/ExplainScene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {

using namespace keys;
using namespace rules;

void table(SceneRules& r) {
    if (r.is(Server_On, 1))
        r.hide(B(0)).show(A(1));
    else if (r.key(LevelSave) > 1)
        r.show(FL(2));
    r.show(B(0));
}

} // namespace

// Each effect of a table on a numbered object, with the conditions its row met, once.
TEST(ExplainScene, ADryRunGivesEachEffectWithItsConditions) {
    EXPECT_EQ(SceneRules::effects(table),
              (std::vector<RuleEffect>{{'B', 0, true, "Server_On != 1, LevelSave = 0"},
                                       {'B', 0, true, "Server_On != 1, LevelSave = 1"},
                                       {'F', 2, true, "Server_On != 1, LevelSave > 1"},
                                       {'B', 0, true, "Server_On != 1, LevelSave > 1"},
                                       {'B', 0, false, "Server_On = 1"},
                                       {'A', 1, true, "Server_On = 1"},
                                       {'B', 0, true, "Server_On = 1"}}));
}

// Room 1 as its author reads it: what each position of the restoration's lists holds, and when its rows
// show or hide it; the hero's lists by position, with his rows where the scene has their areas.
TEST(ExplainScene, ListsEachPositionWithItsObjectAndRules) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, BuildList{});
    std::string text =
        explainScene(SceneLoader(gameRegistry()).load(scenesRoot() / "episode2" / "17_room_1.json", game));
    EXPECT_NE(
        text.find("/Hero DarvikCharacter_Part2.ClickBox_1_Buttons\n  [0] /Spots1/To_Information_Room\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("SavedState_Of_Levels.AfterAction\n"), std::string::npos) << text;
    EXPECT_NE(text.find("shown when InformationRoom_To_Room1 = 1"), std::string::npos) << text;
}

// A hero's positions with the rows of his trigger table that act on them, from a dry run: only the rows of
// areas the scene has, a condition by its source, a first-match row after another of its tag marked so,
// both rows of an every-match table that share a tag, and what the calls a row schedules do later (the
// swamp's death, 8 s on, schedules the respawn 9.1 s after that). The dry run shows nothing itself.
TEST(ExplainScene, HeroPositionsListTheTriggerRowsOfTheScenesAreas) {
    struct Case {
        std::string scene;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"episode1/1_level_one.json",
         {"[4] /World/Swamp_Bubbles\n        shown on entering Swamp\n",
          "[9] /World/Respawn_Mark\n        shown on entering Swamp, 17.1 s later by GameOver2_1\n",
          "[0] /Canvas/Inventory/Slot0\n        hidden on entering CutScene1_5 if CutSceneAndBoxStepes == 3\n"
          "        hidden on entering CutScene1_5\n"},
         {}},
        {"episode1/4_level_three.json",
         {"[11] /World/Home_Door_Open\n        shown on entering CutScene1_1 if Level_Number == 3\n"},
         {}},
        {"episode2/40_mansion.json",
         {"[1] /Story/At_The_Window\n        hidden on entering 36_Enemy_Region_2 if Level_Number == 40\n"
          "        shown on entering 36_Enemy_Region_2 when no row above applies\n"},
         {"Number36", "Dialogue_Box_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, BuildList{});
        const auto objects = SceneLoader(gameRegistry()).load(scenesRoot() / c.scene, game);
        std::string text = explainScene(objects);
        for (const std::string& want : c.present)
            EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
        for (const std::string& unwanted : c.absent)
            EXPECT_EQ(text.find(unwanted), std::string::npos) << unwanted;
    }
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, BuildList{});
    const auto objects = SceneLoader(gameRegistry()).load(scenesRoot() / "episode1/1_level_one.json", game);
    explainScene(objects);
    auto bubbles = std::find_if(objects.begin(), objects.end(),
                                [](const auto& o) { return o->path() == "/World/Swamp_Bubbles"; });
    ASSERT_NE(bubbles, objects.end());
    EXPECT_FALSE((*bubbles)->activeSelf());
}

} // namespace umbra::test
