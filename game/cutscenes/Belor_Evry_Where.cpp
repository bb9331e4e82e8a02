/*
 * Keeps one random timeline showing at a time through a chain of delayed calls that renews itself.
 * Start hides the whole list and queues the first step; each step hands its own name and its
 * successor's to appear, which draws, shows and queues that successor.
 */
#include "game/cutscenes/Belor_Evry_Where.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"

#include <fmt/format.h>

namespace umbra {

std::string Belor_Evry_Where::problem(const Belor_Evry_Where& belor) {
    // An empty text means the list is long enough; a shorter one would let the draw index past its
    // end.
    const std::string shortList = tooShort(belor, belor.Belor_Timelines, std::size_t(kDrawn));
    if (shortList.empty()) return {};
    return fmt::format("{}, one for each value the draw can take", shortList);
}

void Belor_Evry_Where::start() {
    hideAll();
    UMBRA_INVOKE(Random_Belor_Timeline, 0.1);
}

void Belor_Evry_Where::Random_Belor_Timeline() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline), UMBRA_NAME_OF(Random_Belor_Timeline_0));
}
void Belor_Evry_Where::Random_Belor_Timeline_0() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_0), UMBRA_NAME_OF(Random_Belor_Timeline_1));
}
void Belor_Evry_Where::Random_Belor_Timeline_1() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_1), UMBRA_NAME_OF(Random_Belor_Timeline_2));
}
void Belor_Evry_Where::Random_Belor_Timeline_2() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_2), UMBRA_NAME_OF(Random_Belor_Timeline_3));
}
void Belor_Evry_Where::Random_Belor_Timeline_3() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_3), UMBRA_NAME_OF(Random_Belor_Timeline_4));
}
void Belor_Evry_Where::Random_Belor_Timeline_4() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_4), UMBRA_NAME_OF(Random_Belor_Timeline_5));
}
// Closes the ring: seven steps at 6 s each make a round of 42 s.
void Belor_Evry_Where::Random_Belor_Timeline_5() {
    appear(UMBRA_NAME_OF(Random_Belor_Timeline_5), UMBRA_NAME_OF(Random_Belor_Timeline));
}

void Belor_Evry_Where::hideAll() {
    for (const ObjectRef& timeline : Belor_Timelines)
        timeline.hide();
}

void Belor_Evry_Where::appear(std::string_view step, std::string_view next) {
    // Hiding first lets a timeline drawn twice in a row play again from its start.
    hideAll();
    // Gives 0 to 4, used below as an index without a further check, so the bound must stay the one
    // that problem tests.
    Random_Timeline = game().random().range(0, kDrawn);
    log().debug(fmt::format("{}= {}  {}", sceneFieldName(*this, &Random_Timeline), Random_Timeline, step));
    Belor_Timelines[std::size_t(Random_Timeline)].show();
    invoke(next, kEvery);
}

} // namespace umbra
