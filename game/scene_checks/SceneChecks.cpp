#include "game/scene_checks/SceneChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/hero/TriggerTags.h"
#include "game/saved_state/LevelScenes.h"

#include <array>
#include <fmt/format.h>
#include <set>
#include <string_view>
#include <type_traits>

namespace umbra {

namespace {

// Tags an area may carry though no script of its scene compares them. "Untagged" is no tag at all.
// "Player" is the hero's own body, a trigger area in every scene he walks in; only the scripts that
// carry or feel him (platforms, the warning tape) compare it, and most scenes have none of them.
constexpr auto kAnsweredAnyway = std::to_array<std::string_view>({"Untagged", trigger_tags::Player});

void checkTriggerTags(const std::vector<std::shared_ptr<GameObject>>& objects, SceneProblems& problems) {
    std::set<std::string, std::less<>> published(kAnsweredAnyway.begin(), kAnsweredAnyway.end());
    for (const auto& o : objects)
        for (const auto& c : o->components())
            if (const ClassInfo* info = c->classInfo())
                published.insert(info->tags.begin(), info->tags.end());
    for (const auto& o : objects)
        if (isTriggerArea(*o) && !published.count(o->tag()))
            problems.at(*o, "tag", fmt::format("\"{}\" is compared by no script of this scene", o->tag()));
}

// `field`, one of `owner`'s described fields, must hold this scene's build index.
void checkIndex(const Script& owner, const int& field, int buildIndex, SceneProblems& problems) {
    if (field != buildIndex)
        problems.at(owner, std::string(sceneFieldName(owner, &field)),
                    fmt::format("{} is not this scene's build index {}", field, buildIndex));
}

// Episode one keeps a level number, not a build index: Continue from the logo scene (build index 0)
// opens the scene `scenesPastLogo` gives for it, which must be this one, or the next one for the scene
// between levels two and three (level one's hero at level 3), whose level is level three's.
template <class Hero> void checkLevel(const Component& c, int buildIndex, SceneProblems& problems) {
    const auto* hero = dynamic_cast<const Hero*>(&c);
    if (!hero) return;
    const bool between = std::is_same_v<Hero, DarvikCharacter> && hero->Level_Number == kBetweenLevels;
    const int opens = scenesPastLogo(hero->Level_Number);
    const int wanted = between ? buildIndex + 1 : buildIndex;
    if (opens != wanted)
        problems.at(c, std::string(sceneFieldName(*hero, &hero->Level_Number)),
                    fmt::format("{} makes Continue open build index {}, not {} {}", hero->Level_Number, opens,
                                between ? "the scene after this one," : "this scene's", wanted));
}

void checkBuildIndex(const std::vector<std::shared_ptr<GameObject>>& objects, int buildIndex,
                     SceneProblems& problems) {
    for (const auto& o : objects)
        for (const auto& c : o->components()) {
            checkLevel<DarvikCharacter>(*c, buildIndex, problems);
            checkLevel<DarvikCharacter_Level2>(*c, buildIndex, problems);
            checkLevel<DarvikCharacter2>(*c, buildIndex, problems);
            if (const auto* hero = dynamic_cast<const DarvikCharacter_Part2*>(c.get()))
                checkIndex(*hero, hero->Level_Number, buildIndex, problems);
            if (const auto* restoration = dynamic_cast<const SavedState_Of_Levels*>(c.get()))
                checkIndex(*restoration, restoration->SceneInBuildNumber, buildIndex, problems);
        }
}

} // namespace

bool isTriggerArea(const GameObject& o) {
    for (const auto& c : o.components())
        if (const auto* box = dynamic_cast<const BoxCollider2D*>(c.get()); box && box->isTrigger) return true;
    return false;
}

void checkLoadedScene(const std::vector<std::shared_ptr<GameObject>>& objects, int buildIndex,
                      SceneProblems& problems) {
    checkTriggerTags(objects, problems);
    if (buildIndex >= 0) checkBuildIndex(objects, buildIndex, problems);
}

} // namespace umbra
