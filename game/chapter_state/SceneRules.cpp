/*
 * Carries out the rows of a rule table, on a real scene or as a dry run. Built from a restoration,
 * the rules use the saved keys and change that scene's objects. Built from a DryRun, they have
 * neither restoration nor save: choose() answers the conditions, setActive() records indices and
 * effects, and writes, traces and hero moves do nothing. walk() reruns the table until its
 * branches are used up, gathering the results in one DryRun.
 */
#include "game/chapter_state/SceneRules.h"

#include "game/chapter_state/KeyTrace.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

SceneRules::SceneRules(SavedState_Of_Levels& restoration)
    : restoration_(&restoration), save_(restoration.game().store()) {}

// Inside path this replays the earlier answer; past its end it adds a new choice at outcome 0.
// Replay works only if a table asks the same conditions in the same order after the same answers.
int SceneRules::DryRun::choose(int count) {
    if (at == path.size()) {
        path.push_back(0);
        outcomes.push_back(count);
    }
    return path[at++];
}

// Walks that differ only in later choices reach an effect under the same conditions, so an equal
// entry is kept once.
void SceneRules::DryRun::effect(char list, int index, bool shown) {
    if (!effects) return;
    std::string when;
    for (const std::string& m : met)
        when += (when.empty() ? "" : ", ") + m;
    RuleEffect e{list, index, shown, std::move(when)};
    if (std::find(effects->begin(), effects->end(), e) == effects->end()) effects->push_back(std::move(e));
}

RuleArrayNeeds SceneRules::dryRun(void (*table)(SceneRules&)) {
    DryRun dry;
    walk(table, dry);
    return dry.needs;
}

std::vector<RuleEffect> SceneRules::effects(void (*table)(SceneRules&)) {
    std::vector<RuleEffect> found;
    DryRun dry;
    dry.effects = &found;
    walk(table, dry);
    return found;
}

// Two independent is() tests give the paths 0 0, 0 1, 1 0 and 1 1; then both entries are popped
// and the walk ends. A table without conditions runs once.
void SceneRules::walk(void (*table)(SceneRules&), DryRun& dry) {
    for (;;) {
        dry.at = 0;
        dry.met.clear();
        SceneRules rules(dry);
        table(rules);
        // The next walk: the last choice that has an outcome left takes it; the choices after it start over.
        dry.path.resize(dry.at);
        dry.outcomes.resize(dry.at);
        while (!dry.path.empty() && dry.path.back() + 1 == dry.outcomes.back()) {
            dry.path.pop_back();
            dry.outcomes.pop_back();
        }
        if (dry.path.empty()) return;
        ++dry.path.back();
    }
}

int SceneRules::key(keys::IntKey k) const {
    // None, one, and more than any count a row compares with.
    constexpr int kDryValues[] = {0, 1, 1000};
    if (dry_) {
        int v = kDryValues[dry_->choose(3)];
        // Only an explanation reads the conditions: the lengths' walk at a scene's load skips their text.
        if (dry_->effects)
            dry_->met.push_back(v == 1000 ? fmt::format("{} > 1", k.name)
                                          : fmt::format("{} = {}", k.name, v));
        return v;
    }
    return save_->get(k);
}

bool SceneRules::is(keys::IntKey k, int value) const {
    if (dry_) {
        // Choices are not tied to the key, so FrameRate = 30 and FrameRate = 60 can both hold in
        // one walk, and the needs cover such combinations too.
        bool yes = dry_->choose(2) == 1;
        if (dry_->effects) dry_->met.push_back(fmt::format("{} {} {}", k.name, yes ? "=" : "!=", value));
        return yes;
    }
    return key(k) == value;
}

// Needs a restoration, which a dry run lacks; pause() and resume() test for it first.
Game& SceneRules::game() const {
    return restoration_->game();
}

SceneRules& SceneRules::write(keys::IntKey k, int value) {
    if (save_) save_->set(k, value);
    return *this;
}

SceneRules& SceneRules::write(keys::StringKey k, std::string_view value) {
    if (save_) save_->set(k, value);
    return *this;
}

SceneRules& SceneRules::trace(keys::IntKey k) {
    if (save_) traceKey(*save_, k);
    return *this;
}

// Index 3 raises needs.before to 4, and smaller indices leave it there. On a real scene a missing
// element is logged and the row goes on.
void SceneRules::setActive(rules::Before b, bool on) {
    if (dry_) {
        dry_->needs.before = std::max(dry_->needs.before, b.index + 1);
        dry_->effect('B', b.index, on);
        return;
    }
    if (const ObjectRef* o = sceneElement(restoration_->BeforeAction, b.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::After a, bool on) {
    if (dry_) {
        dry_->needs.after = std::max(dry_->needs.after, a.index + 1);
        dry_->effect('A', a.index, on);
        return;
    }
    if (const ObjectRef* o = sceneElement(restoration_->AfterAction, a.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::Cover c, bool on) {
    if (dry_) {
        dry_->needs.firstLoading = std::max(dry_->needs.firstLoading, c.index + 1);
        dry_->effect('F', c.index, on);
        return;
    }
    if (const ObjectRef* o = sceneElement(restoration_->FirstLoading, c.index, *restoration_))
        o->setActive(on);
}

SceneRules& SceneRules::showEveryFirstLoading() {
    if (!restoration_) return *this;
    for (const ObjectRef& o : restoration_->FirstLoading)
        o.show();
    return *this;
}

SceneRules& SceneRules::heroTo(Vec3 position) {
    if (!restoration_) return *this;
    restoration_->DarvikCharacter.setPosition(position);
    return *this;
}

SceneRules& SceneRules::heroScale(Vec3 scale) {
    if (!restoration_) return *this;
    restoration_->DarvikCharacter.setLocalScale(scale);
    return *this;
}

SceneRules& SceneRules::afterActionEnable(int target, double seconds) {
    if (dry_) {
        setActive(rules::After{target}, true);
        return *this;
    }
    restoration_->After_Action_Target = target;
    UMBRA_INVOKE_ON(*restoration_, After_Action_Enable, seconds);
    return *this;
}

} // namespace umbra
