/*
 * Carries the hero by making him this platform's child on each update while a flag is set; trigger
 * events from the Player tag set and clear that flag.
 */
#include "game/cutscenes/Moveable_Platform_1.h"

#include "game/hero/TriggerTags.h"

namespace umbra {

void Moveable_Platform_1::update() {
    // Off the platform no parent is written, leaving him free for another.
    if (!Character_On_Platform) return;
    if (GameObject* hero = Character.get()) hero->setParent(&gameObject());
}

void Moveable_Platform_1::onTriggerEnter(GameObject& other) {
    if (other.tag() == trigger_tags::Player) Character_On_Platform = true;
}

// Back at the scene's top level, where he stands now.
void Moveable_Platform_1::onTriggerExit(GameObject& other) {
    if (other.tag() != trigger_tags::Player) return;
    Character_On_Platform = false;
    if (GameObject* hero = Character.get()) hero->setParent(nullptr);
}

} // namespace umbra
