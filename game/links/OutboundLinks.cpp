#include "game/links/OutboundLinks.h"

#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "game/links/LinkSettings.h"
#include "game/saved_state/SavedState.h"

namespace umbra::links {

namespace {

// An address the settings refused is empty: its button opens nothing (the refusal was logged at launch).
void openIfSet(Game& game, const std::string& address) {
    if (!address.empty()) game.platform().openUrl(address);
}

// Myket is tested before Cafe Bazaar here, unlike the rating; the notice scene never sets both.
void openByFlavour(Game& game, const std::string& myketAddress, const std::string& bazaarAddress) {
    SavedState save(game.store());
    if (save.get(keys::Myket) == 1) {
        openIfSet(game, myketAddress);
    } else if (save.get(keys::CafeBazaar) == 1) {
        openIfSet(game, bazaarAddress);
    }
}

} // namespace

void openAparatChannel(Game& game) {
    openIfSet(game, linkSettings().Aparat_Channel_Link);
}

void openYouTubeChannel(Game& game) {
    openIfSet(game, linkSettings().YouTube_Channel_Link);
}

void openOldBazaarPageOfEpisodeOne(Game& game) {
    openIfSet(game, linkSettings().Part1_Bazaar_Page_Link_Old);
}

void openPeltoBazaarPage(Game& game) {
    openIfSet(game, linkSettings().Pelto_Bazaar_Page_Link);
}

void openStorePageOfEpisodeOne(Game& game) {
    openByFlavour(game, linkSettings().Part1_Myket_Page_Link, linkSettings().Part1_Bazaar_Page_Link);
}

void openDeveloperPage(Game& game) {
    openByFlavour(game, linkSettings().Myket_Developer_Page_Link, linkSettings().Bazaar_Developer_Page_Link);
}

} // namespace umbra::links
