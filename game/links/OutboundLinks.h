#pragma once

namespace umbra {
class Game;
}

// Buttons that open one of the build's addresses in the system's default handler.
namespace umbra::links {

void openAparatChannel(Game& game);             // Aparat_Url
void openYouTubeChannel(Game& game);            // Youtube_Url
void openOldBazaarPageOfEpisodeOne(Game& game); // Qorin_P1_Url
void openPeltoBazaarPage(Game& game);           // Pelto_Url
// By the saved flavour, Myket tested first; with neither key at 1 nothing opens.
void openStorePageOfEpisodeOne(Game& game); // Qorin_Part1_Url
void openDeveloperPage(Game& game);         // OtherGames

} // namespace umbra::links
