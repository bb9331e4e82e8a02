/*
 * Shared steps of the drag-to-slot pieces: touchesOwnSlot decides whether a contact counts, and
 * placePiece then swaps the pictures and raises the saved counter. The counter lives in the saved
 * state, so pieces given the same key add to one total.
 */
#include "game/puzzles/PiecePlacing.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/puzzles/SceneSounds.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

namespace {

// Falls back to "piece" for a script that has no class info.
std::string_view nameOf(const Script& piece) {
    return piece.classInfo() ? std::string_view(piece.classInfo()->name) : std::string_view("piece");
}

} // namespace

int placePiece(Game& game, const ObjectRef& movable, const ObjectRef& fixed,
               const ComponentRef<AudioSource>& sound, keys::IntKey counter) {
    movable.hide();
    fixed.show();
    play(sound);
    SavedState save(game.store());
    // Read afresh from the store for each placement: with 2 saved, 3 is written and returned.
    const int count = save.get(counter) + 1;
    save.set(counter, count);
    log().debug(fmt::format("{} : {}", counter.name, count));
    return count;
}

bool touchesOwnSlot(const Script& piece, const GameObject& other, std::string_view slotTag,
                    bool needsYelvaMask) {
    log().debug(fmt::format("{} contact : {}", nameOf(piece), other.tag()));
    if (other.tag() != slotTag) return false;
    // The saved flag is read only for pieces that need it.
    return !needsYelvaMask || SavedState(piece.game().store()).get(keys::Yelva_Mask_Found) == 1;
}

void logPieceReady(const Script& piece) {
    log().debug(fmt::format("{} ready", nameOf(piece)));
}

} // namespace umbra
