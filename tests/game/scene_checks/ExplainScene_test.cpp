#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/chapter_state/SceneRules.h"
#include "game/scene_checks/ExplainScene.h"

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
// show or hide it; the hero's lists by position.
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

} // namespace umbra::test
