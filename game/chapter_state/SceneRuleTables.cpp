/*
 * Pairs scene numbers with their rule functions and checks a scene's arrays against what its rules
 * use. The first lookup dry-runs all the tables and keeps the results for later calls.
 * ruleArrayProblem() then only compares the stored needs with the sizes of the restoration's three
 * arrays.
 */
#include "game/chapter_state/SceneRuleTables.h"

#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"

#include <array>
#include <fmt/format.h>
#include <vector>

namespace umbra {

namespace {

struct TableOfScene {
    int scene;
    void (*apply)(SceneRules&);
};

#define UMBRA_TABLE_OF_SCENE(n) TableOfScene{n, scene##n##Rules},
// Scene 2 is listed by hand because its function does not follow the sceneNRules pattern the macro
// relies on.
constexpr std::array kTables{TableOfScene{2, chapterMenuRules}, UMBRA_RULE_SCENES(UMBRA_TABLE_OF_SCENE)};
#undef UMBRA_TABLE_OF_SCENE

const std::vector<SceneRuleTable>& tables() {
    static const std::vector<SceneRuleTable> all = [] {
        std::vector<SceneRuleTable> t;
        for (const TableOfScene& s : kTables)
            t.push_back({s.scene, s.apply, SceneRules::dryRun(s.apply)});
        return t;
    }();
    return all;
}

// needs is the highest index plus one, so the message names needs - 1: scene 39 needs 7
// AfterAction elements, and with 5 the text ends in "A6". A need of 0 returns at once.
void addShortfall(std::string& out, const SavedState_Of_Levels& restoration,
                  const std::vector<ObjectRef>& list, int needs, int scene, std::string_view letter) {
    if (std::size_t(needs) <= list.size()) return;
    if (!out.empty()) out += "; ";
    out += fmt::format("{} has {} elements; the rules of scene {} use {}{}",
                       sceneFieldName(restoration, &list), list.size(), scene, letter, needs - 1);
}

} // namespace

const SceneRuleTable* ruleTableOf(int scene) {
    for (const SceneRuleTable& t : tables())
        if (t.scene == scene) return &t;
    return nullptr;
}

std::string ruleArrayProblem(const SavedState_Of_Levels& restoration) {
    const SceneRuleTable* table = ruleTableOf(restoration.SceneInBuildNumber);
    // An empty answer therefore also covers a scene that has no rules.
    if (!table) return {};
    std::string problem;
    const RuleArrayNeeds& needs = table->needs;
    addShortfall(problem, restoration, restoration.BeforeAction, needs.before, table->scene, "B");
    addShortfall(problem, restoration, restoration.AfterAction, needs.after, table->scene, "A");
    addShortfall(problem, restoration, restoration.FirstLoading, needs.firstLoading, table->scene,
                 "FirstLoading element ");
    return problem;
}

} // namespace umbra
