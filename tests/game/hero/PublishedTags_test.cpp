#include "engine/core/Registry.h"
#include "game/ScriptRegistry.h"
#include "game/hero/EpisodeTwoHero.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbra::test {

// The registry publishes what the hero's rule tables compare, read from the tables themselves.
TEST(PublishedTags, TheEpisodeTwoHeroPublishesTheTagsOfBothRuleTables) {
    const std::vector<std::string_view> compared = DarvikCharacter_Part2::comparedTags();
    const ClassInfo* hero = gameRegistry().find("DarvikCharacter_Part2");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tags, std::vector<std::string>(compared.begin(), compared.end()));

    auto published = [&](std::string_view tag) { return std::count(compared.begin(), compared.end(), tag); };
    // Entered only, entered and left, left only; a tag of several rows is published once.
    for (std::string_view tag : {"Number36", "Right_Next_Level", "Hiding_Box", "ClickBox2", "CloserShot",
                                 "Cam_Height", "Dialogue_Box_4"}) {
        SCOPED_TRACE(std::string(tag));
        EXPECT_EQ(published(tag), 1);
    }
}

} // namespace umbra::test
