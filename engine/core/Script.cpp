/*
 * Passes a script's delayed calls and routines to the game's scheduler and routine runner, with
 * the script as their owner.
 */
#include "engine/core/Script.h"

#include "engine/core/Game.h"
#include "engine/core/Registry.h"

namespace umbra {

void Script::invoke(std::string_view method, double seconds) {
    game().scheduler().invoke(*this, method, seconds);
}

void Script::startRoutine(Routine r) {
    game().routines().start(*this, std::move(r));
}

void Script::onDeactivated() {
    // Calls queued through invoke are not cancelled here.
    game().routines().stopAll(*this);
}

void startRoutineOn(Component& c, Routine r) {
    // On a component that is not a Script the routine is not started.
    if (auto* s = dynamic_cast<Script*>(&c)) s->startRoutine(std::move(r));
}

} // namespace umbra
