/*
 * Answers through the owning object, so owner_ must be set before game or isActiveAndEnabled is
 * called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace umbra {

Game& Component::game() const {
    return owner_->game();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Under an inactive object only the flag changes, as the component was not running before and
    // is not now.
    if (!owner_->activeInHierarchy()) return;
    if (on)
        onActivated();
    else
        onDeactivated();
}

} // namespace umbra
