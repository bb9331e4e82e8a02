#include "game/chapter_state/SceneRules.h"

#include "game/chapter_state/KeyTrace.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>

namespace umbra {

SceneRules::SceneRules(SavedState_Of_Levels& restoration)
    : restoration_(&restoration), save_(restoration.game().store()) {}

int SceneRules::DryRun::choose(int count) {
    if (at == path.size()) {
        path.push_back(0);
        outcomes.push_back(count);
    }
    return path[at++];
}

RuleArrayNeeds SceneRules::dryRun(void (*table)(SceneRules&)) {
    DryRun dry;
    for (;;) {
        dry.at = 0;
        SceneRules rules(dry);
        table(rules);
        // The next walk: the last choice that has an outcome left takes it; the choices after it start over.
        dry.path.resize(dry.at);
        dry.outcomes.resize(dry.at);
        while (!dry.path.empty() && dry.path.back() + 1 == dry.outcomes.back()) {
            dry.path.pop_back();
            dry.outcomes.pop_back();
        }
        if (dry.path.empty()) return dry.needs;
        ++dry.path.back();
    }
}

int SceneRules::key(keys::IntKey k) const {
    // None, one, and more than any count a row compares with.
    constexpr int kDryValues[] = {0, 1, 1000};
    if (dry_) return kDryValues[dry_->choose(3)];
    return save_->get(k);
}

bool SceneRules::is(keys::IntKey k, int value) const {
    if (dry_) return dry_->choose(2) == 1;
    return key(k) == value;
}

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

void SceneRules::setActive(rules::Before b, bool on) {
    if (dry_) {
        dry_->needs.before = std::max(dry_->needs.before, b.index + 1);
        return;
    }
    if (const ObjectRef* o = sceneElement(restoration_->BeforeAction, b.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::After a, bool on) {
    if (dry_) {
        dry_->needs.after = std::max(dry_->needs.after, a.index + 1);
        return;
    }
    if (const ObjectRef* o = sceneElement(restoration_->AfterAction, a.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::Cover c, bool on) {
    if (dry_) {
        dry_->needs.firstLoading = std::max(dry_->needs.firstLoading, c.index + 1);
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
    restoration_->invoke("After_Action_Enable", seconds);
    return *this;
}

} // namespace umbra
