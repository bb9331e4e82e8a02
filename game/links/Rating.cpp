/*
 * Opens a store app at a rating address made of the store's link prefix and a package identifier.
 * The episode functions choose store and identifier, and all of them end in rateInStore().
 * rateEpisodeTwo() depends on the flavour keys that AlertMassageScene::start() saves.
 */
#include "game/links/Rating.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/links/LinkSettings.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra::links {

void rateInStore(Game& game, RatingStore store, std::string_view packageId) {
    const LinkSettings& links = linkSettings();
    const std::string& prefix =
        store == RatingStore::CafeBazaar ? links.Bazaar_Rate_Link_Prefix : links.Myket_Rate_Link_Prefix;
    if (prefix.empty() || packageId.empty()) return; // refused by the settings at launch
    // bridgeOf() is called inside the try, so a BridgeError from it is handled like one from the
    // intent: details at debug level, then the fixed line.
    try {
        sendRatingIntent(android::bridgeOf(game.platform()), store, fmt::format("{}{}", prefix, packageId));
    } catch (const android::BridgeError& e) {
        log().debug(e.what());
        log().info(kNoStoreAppLine);
    }
}

void rateEpisodeOneInBazaar(Game& game) {
    rateInStore(game, RatingStore::CafeBazaar, linkSettings().Part1_Package_Id);
}

void rateEpisodeOneInMyket(Game& game) {
    rateInStore(game, RatingStore::Myket, linkSettings().Part1_Package_Id);
}

void rateEpisodeTwo(Game& game) {
    SavedState save(game.store());
    if (save.get(keys::CafeBazaar) == 1) {
        rateInStore(game, RatingStore::CafeBazaar, linkSettings().Part2_Package_Id);
    } else if (save.get(keys::Myket) == 1) {
        rateInStore(game, RatingStore::Myket, linkSettings().Part2_Package_Id);
    }
}

} // namespace umbra::links
