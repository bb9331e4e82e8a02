#include "game/scene_checks/SceneChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/hero/TriggerTags.h"

#include <array>
#include <fmt/format.h>
#include <set>
#include <string_view>

namespace umbra {

namespace {

// Tags an area may carry though no script of its scene compares them. "Untagged" is no tag at all.
// "Player" is the hero's own body, a trigger area in every scene he walks in; only the scripts that
// carry or feel him (platforms, the warning tape) compare it, and most scenes have none of them.
constexpr std::array<std::string_view, 2> kAnsweredAnyway{"Untagged", trigger_tags::Player};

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

void checkIndex(const Component& c, const std::string& field, int value, int buildIndex,
                SceneProblems& problems) {
    if (value != buildIndex)
        problems.at(c, field, fmt::format("{} is not this scene's build index {}", value, buildIndex));
}

void checkBuildIndex(const std::vector<std::shared_ptr<GameObject>>& objects, int buildIndex,
                     SceneProblems& problems) {
    for (const auto& o : objects)
        for (const auto& c : o->components()) {
            if (const auto* hero = dynamic_cast<const DarvikCharacter_Part2*>(c.get()))
                checkIndex(*hero, "Level_Number", hero->Level_Number, buildIndex, problems);
            if (const auto* restoration = dynamic_cast<const SavedState_Of_Levels*>(c.get()))
                checkIndex(*restoration, "SceneInBuildNumber", restoration->SceneInBuildNumber, buildIndex,
                           problems);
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
