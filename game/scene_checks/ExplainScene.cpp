#include "game/scene_checks/ExplainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneRuleTables.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/hero/TriggerRules.h"
#include "game/scene_checks/SceneChecks.h"

#include <fmt/format.h>
#include <set>

namespace umbra {

namespace {

// The object element i of a list field holds, as a path, or "(none)".
std::string heldAt(const FieldInfo& f, Component& c, std::size_t i) {
    const void* list = f.address(c);
    const GameObject* o = nullptr;
    if (f.type.kind == FieldKind::Object)
        o = (*static_cast<const std::vector<ObjectRef>*>(list))[i].get();
    else
        o = f.type.objectAt(list, i);
    return o ? o->path() : "(none)";
}

std::size_t lengthOf(const FieldInfo& f, Component& c) {
    const void* list = f.address(c);
    if (f.type.kind == FieldKind::Object) return static_cast<const std::vector<ObjectRef>*>(list)->size();
    return f.type.length(list);
}

// The rows of the restoration's rule table that act on position i of the list.
std::string rulesOf(const std::vector<RuleEffect>& effects, char list, std::size_t i) {
    std::string out;
    for (const RuleEffect& e : effects)
        if (e.list == list && e.index == int(i))
            out += fmt::format("\n        {} {}", e.shown ? "shown" : "hidden",
                               e.when.empty() ? std::string("always") : "when " + e.when);
    return out;
}

// The rows of a hero's trigger table that act on position i of the list, of the areas the scene has.
std::string heroRulesOf(const std::vector<ListEffect>& effects, const std::set<std::string>& areaTags,
                        const std::string& list, std::size_t i) {
    std::string out;
    for (const ListEffect& e : effects)
        if (e.list == list && e.index == int(i) && areaTags.count(e.tag))
            out += fmt::format("\n        {} {}", e.change, e.rule);
    return out;
}

template <class Hero> bool addHeroEffects(Component& c, std::vector<ListEffect>& effects) {
    auto* hero = dynamic_cast<Hero*>(&c);
    if (hero) effects = triggerRuleEffects(*hero);
    return hero;
}

// The effects of the hero's trigger table on his lists, when the component is one of the heroes. Rows
// meant for other scenes complain of the lists this scene does not give: not the author's concern here.
std::vector<ListEffect> heroEffects(Component& c) {
    std::vector<ListEffect> effects;
    const bool echoing = log().echoing();
    log().setEcho(false);
    addHeroEffects<DarvikCharacter>(c, effects) || addHeroEffects<DarvikCharacter_Level2>(c, effects) ||
        addHeroEffects<DarvikCharacter2>(c, effects) || addHeroEffects<DarvikCharacter_Part2>(c, effects);
    log().setEcho(echoing);
    return effects;
}

char listLetter(const std::string& field) {
    if (field == "BeforeAction") return 'B';
    if (field == "AfterAction") return 'A';
    if (field == "FirstLoading") return 'F';
    return 0;
}

} // namespace

std::string explainScene(const std::vector<std::shared_ptr<GameObject>>& objects) {
    std::string out;
    std::set<std::string> areaTags;
    for (const auto& o : objects)
        if (isTriggerArea(*o)) areaTags.insert(o->tag());
    for (const auto& o : objects)
        for (const auto& c : o->components()) {
            const ClassInfo* info = c->classInfo();
            if (!info || !info->script) continue;
            std::vector<RuleEffect> effects;
            if (const auto* restoration = dynamic_cast<const SavedState_Of_Levels*>(c.get()))
                if (const SceneRuleTable* table = ruleTableOf(restoration->SceneInBuildNumber))
                    effects = SceneRules::effects(table->apply);
            const std::vector<ListEffect> heroRules = heroEffects(*c);
            for (const FieldInfo& f : info->fields) {
                bool holdsObjects = f.type.kind == FieldKind::Object || f.type.kind == FieldKind::Component;
                if (!f.type.array || !holdsObjects) continue;
                std::size_t n = lengthOf(f, *c);
                if (n == 0) continue;
                out += fmt::format("{} {}.{}\n", o->path(), info->name, f.name);
                char letter = dynamic_cast<const SavedState_Of_Levels*>(c.get()) ? listLetter(f.name) : 0;
                for (std::size_t i = 0; i < n; ++i)
                    out += fmt::format("  [{}] {}{}{}\n", i, heldAt(f, *c, i),
                                       letter ? rulesOf(effects, letter, i) : "",
                                       heroRulesOf(heroRules, areaTags, f.name, i));
            }
        }
    return out;
}

} // namespace umbra
