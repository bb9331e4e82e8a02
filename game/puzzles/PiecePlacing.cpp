#include "game/puzzles/PiecePlacing.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/puzzles/SceneSounds.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

int placePiece(Game& game, const ObjectRef& movable, const ObjectRef& fixed,
               const ComponentRef<AudioSource>& sound, keys::IntKey counter) {
    movable.hide();
    fixed.show();
    play(sound);
    SavedState save(game.store());
    const int count = save.get(counter) + 1;
    save.set(counter, count);
    log().debug(fmt::format("{} : {}", counter.name, count));
    return count;
}

} // namespace umbra
