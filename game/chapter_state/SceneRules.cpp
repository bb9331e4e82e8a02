#include "game/chapter_state/SceneRules.h"

#include "game/chapter_state/KeyTrace.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneArray.h"

namespace umbra {

SceneRules::SceneRules(SavedState_Of_Levels& restoration)
    : restoration_(&restoration), save_(restoration.game().store()) {}

Game& SceneRules::game() const {
    return restoration_->game();
}

SceneRules& SceneRules::write(keys::IntKey k, int value) {
    save_.set(k, value);
    return *this;
}

SceneRules& SceneRules::write(keys::StringKey k, std::string_view value) {
    save_.set(k, value);
    return *this;
}

SceneRules& SceneRules::trace(keys::IntKey k) {
    traceKey(save_, k);
    return *this;
}

void SceneRules::setActive(rules::Before b, bool on) {
    if (const ObjectRef* o = sceneElement(restoration_->BeforeAction, b.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::After a, bool on) {
    if (const ObjectRef* o = sceneElement(restoration_->AfterAction, a.index, *restoration_))
        o->setActive(on);
}

void SceneRules::setActive(rules::Cover c, bool on) {
    if (const ObjectRef* o = sceneElement(restoration_->FirstLoading, c.index, *restoration_))
        o->setActive(on);
}

SceneRules& SceneRules::showEveryFirstLoading() {
    for (const ObjectRef& o : restoration_->FirstLoading)
        o.show();
    return *this;
}

SceneRules& SceneRules::heroTo(Vec3 position) {
    restoration_->DarvikCharacter.setPosition(position);
    return *this;
}

SceneRules& SceneRules::heroScale(Vec3 scale) {
    restoration_->DarvikCharacter.setLocalScale(scale);
    return *this;
}

SceneRules& SceneRules::afterActionEnable(int target, double seconds) {
    restoration_->After_Action_Target = target;
    restoration_->invoke("After_Action_Enable", seconds);
    return *this;
}

} // namespace umbra
