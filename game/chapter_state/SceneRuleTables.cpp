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

constexpr std::array kTables{
    TableOfScene{2, chapterMenuRules}, TableOfScene{3, scene3Rules},   TableOfScene{4, scene4Rules},
    TableOfScene{5, scene5Rules},      TableOfScene{6, scene6Rules},   TableOfScene{9, scene9Rules},
    TableOfScene{14, scene14Rules},    TableOfScene{15, scene15Rules}, TableOfScene{17, scene17Rules},
    TableOfScene{18, scene18Rules},    TableOfScene{19, scene19Rules}, TableOfScene{20, scene20Rules},
    TableOfScene{21, scene21Rules},    TableOfScene{22, scene22Rules}, TableOfScene{23, scene23Rules},
    TableOfScene{24, scene24Rules},    TableOfScene{25, scene25Rules}, TableOfScene{26, scene26Rules},
    TableOfScene{27, scene27Rules},    TableOfScene{28, scene28Rules}, TableOfScene{30, scene30Rules},
    TableOfScene{31, scene31Rules},    TableOfScene{33, scene33Rules}, TableOfScene{36, scene36Rules},
    TableOfScene{39, scene39Rules},    TableOfScene{40, scene40Rules}, TableOfScene{44, scene44Rules},
};

const std::vector<SceneRuleTable>& tables() {
    static const std::vector<SceneRuleTable> all = [] {
        std::vector<SceneRuleTable> t;
        for (const TableOfScene& s : kTables)
            t.push_back({s.scene, s.apply, SceneRules::dryRun(s.apply)});
        return t;
    }();
    return all;
}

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
