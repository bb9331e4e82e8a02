#include "engine/core/Registry.h"
#include "game/ScriptRegistry.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "game/hero/EpisodeTwoHero.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbra::test {

// The registry publishes what each hero's rule table compares, read from the table itself; a tag of
// several rows, or entered and left, is published once.
TEST(PublishedTags, EachHeroPublishesTheTagsOfItsRuleTable) {
    struct Hero {
        std::string_view name;
        std::vector<std::string_view> compared;
        std::vector<std::string_view> onceEach; // entered only, entered and left, several rows, left only
    };
    const Hero heroes[] = {
        {"DarvikCharacter",
         DarvikCharacter::comparedTags(),
         {"Swamp", "ClickBox1", "CutScene1_4", "LeftVcam"}},
        {"DarvikCharacter_Level2", DarvikCharacter_Level2::comparedTags(), {"CutScene1_5", "ClickBox_2"}},
        {"DarvikCharacter2", DarvikCharacter2::comparedTags(), {"Bridge_Run", "CloserShot", "Cam_Height"}},
        {"DarvikCharacter_Part2",
         DarvikCharacter_Part2::comparedTags(),
         {"Number36", "Right_Next_Level", "Hiding_Box", "ClickBox2", "CloserShot", "Cam_Height",
          "Dialogue_Box_4"}},
    };
    for (const Hero& hero : heroes) {
        SCOPED_TRACE(std::string(hero.name));
        const ClassInfo* info = gameRegistry().find(hero.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->tags, std::vector<std::string>(hero.compared.begin(), hero.compared.end()));
        for (std::string_view tag : hero.onceEach) {
            SCOPED_TRACE(std::string(tag));
            EXPECT_EQ(std::count(hero.compared.begin(), hero.compared.end(), tag), 1);
        }
    }
}

} // namespace umbra::test
