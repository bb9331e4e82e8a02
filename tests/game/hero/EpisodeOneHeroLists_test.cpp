/*
 * Checks that the scene validation of both hero classes notices a list that is one element too
 * short. A table row pairs a scene file and a list name with the count the hero class gives, and
 * with a function that resizes that list. The shared helper loads the scene, finds the hero,
 * requires it to pass as loaded, then cuts the one list and looks for the message that names it.
 */
#include "engine/core/Game.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/DarvikCharacter2.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>

namespace umbra::test {

namespace {

// One of a level's lists cut to one element fewer than the positions its hero names.
template <class Hero> struct ShortList {
    const char* scene;
    const char* list;
    std::size_t count;
    // Takes the size to keep, not the number of elements to drop: the helper passes count - 1.
    std::function<void(Hero&, std::size_t)> cut;
};

template <class Hero> void expectEachShortListFails(const std::vector<ShortList<Hero>>& cases) {
    for (const ShortList<Hero>& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.scene, c.list));
        // A new store, game and hero for each row, so that a list cut for one row cannot cause the
        // message expected in the next.
        Store store{std::string(Store::kMemoryPath)};
        HeadlessPlatform platform;
        Game game(gameRegistry(), store, platform, BuildList{});
        Hero* hero = nullptr;
        const auto objects = SceneLoader(gameRegistry()).load(scenesRoot() / "episode1" / c.scene, game);
        for (const auto& o : objects)
            if (auto* h = o->template getComponent<Hero>()) hero = h;
        ASSERT_NE(hero, nullptr);
        const auto& validate = hero->classInfo()->validate;
        // Without this, a scene that already fell short would pass the check below for the wrong
        // reason.
        ASSERT_EQ(validate(*hero), "");
        c.cut(*hero, c.count - 1);
        // For a count of 8 the text must hold the list's name followed by "needs 8 elements, has
        // 7"; a search leaves room for other text around it.
        EXPECT_NE(
            validate(*hero).find(fmt::format("{} needs {} elements, has {}", c.list, c.count, c.count - 1)),
            std::string::npos)
            << validate(*hero);
    }
}

} // namespace

// Each level's check of its scene asks for as many elements as the level names positions in each list.
TEST(EpisodeOneHeroLists, EachLevelAsksForTheCountOfItsNamedPositions) {
    using H1 = DarvikCharacter;
    expectEachShortListFails<H1>({
        {"1_level_one.json", "ObjectsInScene", positionCount<H1::LevelOneObject>(),
         [](H1& h, std::size_t n) { h.ObjectsInScene.resize(n); }},
        {"1_level_one.json", "ObjectExisting", positionCount<H1::Slot>(),
         [](H1& h, std::size_t n) { h.ObjectExisting.resize(n); }},
        {"3_between_levels.json", "ObjectsInScene", positionCount<H1::BetweenLevelsObject>(),
         [](H1& h, std::size_t n) { h.ObjectsInScene.resize(n); }},
    });
    using H = DarvikCharacter2;
    // These three cuts are shared by rows of several levels; the lists that occur in one level
    // only have theirs in the row.
    auto objects = [](H& h, std::size_t n) { h.ObjectsInScene.resize(n); };
    auto audios = [](H& h, std::size_t n) { h.Audios.resize(n); };
    auto areas = [](H& h, std::size_t n) { h.BoxColiders2D.resize(n); };
    expectEachShortListFails<H>({
        {"4_level_three.json", "ObjectsInScene", positionCount<H::LevelThreeObject>(), objects},
        {"4_level_three.json", "Audios", positionCount<H::LevelThreeAudio>(), audios},
        {"4_level_three.json", "BoxColiders2D", positionCount<H::LevelThreeArea>(), areas},
        {"4_level_three.json", "GameTexts", H::kGatherings,
         [](H& h, std::size_t n) { h.GameTexts.resize(n); }},
        {"5_level_four.json", "ObjectsInScene", positionCount<H::LevelFourObject>(), objects},
        {"5_level_four.json", "Audios", positionCount<H::LevelFourAudio>(), audios},
        {"5_level_four.json", "BoxColiders2D", positionCount<H::LevelFourArea>(), areas},
        {"5_level_four.json", "ObjectExisting", positionCount<H::LevelFourSlot>(),
         [](H& h, std::size_t n) { h.ObjectExisting.resize(n); }},
        {"6_level_five.json", "ObjectsInScene", positionCount<H::LevelFiveObject>(), objects},
        {"6_level_five.json", "Audios", positionCount<H::LevelFiveAudio>(), audios},
    });
}

} // namespace umbra::test
