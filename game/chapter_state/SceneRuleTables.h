#pragma once

#include "game/chapter_state/SceneRules.h"

#include <string>

namespace umbra {

class SavedState_Of_Levels;

// The rule table of each scene that has one: rows top to bottom, one row a line, each row testing the
// keys as they stand when it runs, so that a later row can undo an earlier one.
void chapterMenuRules(SceneRules& r);
void scene3Rules(SceneRules& r);
void scene4Rules(SceneRules& r);
void scene5Rules(SceneRules& r);
void scene6Rules(SceneRules& r);
void scene9Rules(SceneRules& r);
void scene14Rules(SceneRules& r);
void scene15Rules(SceneRules& r);
void scene17Rules(SceneRules& r);
void scene18Rules(SceneRules& r);
void scene19Rules(SceneRules& r);
void scene20Rules(SceneRules& r);
void scene21Rules(SceneRules& r);
void scene22Rules(SceneRules& r);
void scene23Rules(SceneRules& r);
void scene24Rules(SceneRules& r);
void scene25Rules(SceneRules& r);
void scene26Rules(SceneRules& r);
void scene27Rules(SceneRules& r);
void scene28Rules(SceneRules& r);
void scene30Rules(SceneRules& r);
void scene31Rules(SceneRules& r);
void scene33Rules(SceneRules& r);
void scene36Rules(SceneRules& r);
void scene39Rules(SceneRules& r);
void scene40Rules(SceneRules& r);
void scene44Rules(SceneRules& r);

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
