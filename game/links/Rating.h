#pragma once

#include "game/links/Intents.h"

#include <string_view>

namespace umbra {
class Game;
}

// Rating the game in a store app. Every failure (no store app, no device) ends in the log line
// "bazaar or myket nasb nist!" and nothing else.
namespace umbra::links {

inline constexpr std::string_view kNoStoreAppLine = "bazaar or myket nasb nist!";

// The store app's rating page for `packageId`.
void rateInStore(Game& game, RatingStore store, std::string_view packageId);

// Episode one in Cafe Bazaar (GameLogoMenu, MainMenu, DarvikCharacter2).
void rateEpisodeOneInBazaar(Game& game);
// Episode one in Myket (DarvikCharacter).
void rateEpisodeOneInMyket(Game& game);
// Episode two in the store the saved flavour names, Cafe Bazaar tested first (Menu,
// DarvikCharacter_Part2). With neither flavour key at 1 nothing happens and nothing is logged.
void rateEpisodeTwo(Game& game);

} // namespace umbra::links
