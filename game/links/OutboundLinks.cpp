#include "game/links/OutboundLinks.h"

#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "game/links/LinkSettings.h"
#include "game/saved_state/SavedState.h"

namespace umbra::links {

namespace {

// Myket is tested before Cafe Bazaar here, unlike the rating; the notice scene never sets both.
void openByFlavour(Game& game, const std::string& myketAddress, const std::string& bazaarAddress) {
    SavedState save(game.store());
    if (save.get(keys::Myket) == 1) {
        game.platform().openUrl(myketAddress);
    } else if (save.get(keys::CafeBazaar) == 1) {
        game.platform().openUrl(bazaarAddress);
    }
}

} // namespace

void openAparatChannel(Game& game) {
    game.platform().openUrl(linkSettings().Aparat_Channel_Link);
}

void openYouTubeChannel(Game& game) {
    game.platform().openUrl(linkSettings().YouTube_Channel_Link);
}

void openOldBazaarPageOfEpisodeOne(Game& game) {
    game.platform().openUrl(linkSettings().Part1_Bazaar_Page_Link_Old);
}

void openPeltoBazaarPage(Game& game) {
    game.platform().openUrl(linkSettings().Pelto_Bazaar_Page_Link);
}

void openStorePageOfEpisodeOne(Game& game) {
    openByFlavour(game, linkSettings().Part1_Myket_Page_Link, linkSettings().Part1_Bazaar_Page_Link);
}

void openDeveloperPage(Game& game) {
    openByFlavour(game, linkSettings().Myket_Developer_Page_Link, linkSettings().Bazaar_Developer_Page_Link);
}

} // namespace umbra::links
