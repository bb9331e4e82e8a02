/*
 * Attaches the hero to this platform on each update while its flag is set, and the Player tag's
 * trigger events switch the flag.
 */
#include "game/cutscenes/Moveable_Platform_2.h"

#include "game/hero/TriggerTags.h"

namespace umbra {

void Moveable_Platform_2::update() {
    if (!Character_On_Platform_2) return;
    // Repeated on each update, so a parent set elsewhere is replaced while he stands here.
    if (GameObject* hero = Character.get()) hero->setParent(&gameObject());
}

void Moveable_Platform_2::onTriggerEnter(GameObject& other) {
    if (other.tag() == trigger_tags::Player) Character_On_Platform_2 = true;
}

// Back at the scene's top level, where he stands now.
void Moveable_Platform_2::onTriggerExit(GameObject& other) {
    if (other.tag() != trigger_tags::Player) return;
    Character_On_Platform_2 = false;
    if (GameObject* hero = Character.get()) hero->setParent(nullptr);
}

} // namespace umbra
