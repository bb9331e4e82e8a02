#pragma once

#include "game/chapter_state/SceneRules.h"

#include <string>

namespace umbra {

class SavedState_Of_Levels;

// The rule table of each scene that has one: rows top to bottom, one row a line, each row testing the
// keys as they stand when it runs, so that a later row can undo an earlier one.
void chapterMenuRules(SceneRules& r);
// The build indices of the chapter scenes with a table, a chapter a line: scene N's is sceneNRules,
// declared here and listed in the table of tables from this one list.
// clang-format off
#define UMBRA_RULE_SCENES(X) \
    X(3) X(4) X(5) X(6) \
    X(9) \
    X(14) X(15) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) \
    X(27) X(28) X(30) X(31) X(33) X(36) \
    X(39) X(40) X(44)
// clang-format on
#define UMBRA_RULES_OF_SCENE(n) void scene##n##Rules(SceneRules& r);
UMBRA_RULE_SCENES(UMBRA_RULES_OF_SCENE)
#undef UMBRA_RULES_OF_SCENE

// A scene's rule table with the shortest arrays its rows can work on, from a dry run of its rows.
struct SceneRuleTable {
    int scene;
    void (*apply)(SceneRules&);
    RuleArrayNeeds needs;
};

// The table of `scene`, or null: a scene number without a table has no rules.
const SceneRuleTable* ruleTableOf(int scene);

// What the restoration's arrays lack for the rules of its SceneInBuildNumber, or "" when nothing does.
std::string ruleArrayProblem(const SavedState_Of_Levels& restoration);

} // namespace umbra
