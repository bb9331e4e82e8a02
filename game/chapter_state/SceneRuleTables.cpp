#include "game/chapter_state/SceneRuleTables.h"

#include "game/chapter_state/SavedState_Of_Levels.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

constexpr std::array kTables{
    SceneRuleTable{2, chapterMenuRules, 4, 12, 0}, SceneRuleTable{3, scene3Rules, 7, 6, 0},
    SceneRuleTable{4, scene4Rules, 5, 8, 0},       SceneRuleTable{5, scene5Rules, 1, 7, 0},
    SceneRuleTable{6, scene6Rules, 0, 0, 0},       SceneRuleTable{9, scene9Rules, 0, 2, 0},
    SceneRuleTable{14, scene14Rules, 0, 0, 0},     SceneRuleTable{15, scene15Rules, 1, 1, 0},
    SceneRuleTable{17, scene17Rules, 0, 5, 0},     SceneRuleTable{18, scene18Rules, 5, 6, 0},
    SceneRuleTable{19, scene19Rules, 0, 0, 0},     SceneRuleTable{20, scene20Rules, 1, 0, 0},
    SceneRuleTable{21, scene21Rules, 1, 0, 0},     SceneRuleTable{22, scene22Rules, 0, 4, 0},
    SceneRuleTable{23, scene23Rules, 9, 9, 1},     SceneRuleTable{24, scene24Rules, 9, 10, 0},
    SceneRuleTable{25, scene25Rules, 9, 11, 0},    SceneRuleTable{26, scene26Rules, 2, 2, 0},
    SceneRuleTable{27, scene27Rules, 2, 2, 0},     SceneRuleTable{28, scene28Rules, 4, 3, 0},
    SceneRuleTable{30, scene30Rules, 0, 1, 0},     SceneRuleTable{31, scene31Rules, 0, 1, 0},
    SceneRuleTable{33, scene33Rules, 3, 5, 0},     SceneRuleTable{36, scene36Rules, 0, 0, 0},
    SceneRuleTable{39, scene39Rules, 6, 7, 1},     SceneRuleTable{40, scene40Rules, 1, 1, 0},
    SceneRuleTable{44, scene44Rules, 1, 1, 0},
};

void addShortfall(std::string& out, std::string_view array, std::size_t has, int needs, int scene,
                  std::string_view letter) {
    if (std::size_t(needs) <= has) return;
    if (!out.empty()) out += "; ";
    out += fmt::format("{} has {} elements; the rules of scene {} use {}{}", array, has, scene, letter,
                       needs - 1);
}

} // namespace

const SceneRuleTable* ruleTableOf(int scene) {
    for (const SceneRuleTable& t : kTables)
        if (t.scene == scene) return &t;
    return nullptr;
}

std::string ruleArrayProblem(const SavedState_Of_Levels& restoration) {
    const SceneRuleTable* table = ruleTableOf(restoration.SceneInBuildNumber);
    if (!table) return {};
    std::string problem;
    addShortfall(problem, "BeforeAction", restoration.BeforeAction.size(), table->minBefore, table->scene,
                 "B");
    addShortfall(problem, "AfterAction", restoration.AfterAction.size(), table->minAfter, table->scene, "A");
    addShortfall(problem, "FirstLoading", restoration.FirstLoading.size(), table->minFirstLoading,
                 table->scene, "FirstLoading element ");
    return problem;
}

} // namespace umbra
