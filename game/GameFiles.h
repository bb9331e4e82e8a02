#pragma once

#include "engine/scene/BuildList.h"

#include <filesystem>

namespace umbra {

// Where the game's files live: its read-only data (scenes, link settings) and the players' saves.

// The data folder, holding scenes/ and config/: $UMBRAVALE_DATA, else <prefix>/share/umbravale beside
// the installed binary, else the source tree of a build folder run in place. Throws DataFolderError
// naming every place it looked.
std::filesystem::path dataFolder();

// The game's episodes are 1 to kEpisodes.
inline constexpr int kEpisodes = 2;

// The folder holding episode1/ and episode2/ with their build lists.
std::filesystem::path scenesRoot();
// Episode N's folder, <root>/episode<N>, holding its build list and scenes.
std::filesystem::path episodeFolder(int episode, const std::filesystem::path& root);
// Episode N's build list, build.json in its folder under scenesRoot() or a root of a check's own.
BuildList episodeBuildList(int episode);
BuildList episodeBuildList(int episode, const std::filesystem::path& root);

// <user data home>/umbravale/episode<N>.db: each episode keeps its own save, since both use the key
// "LevelSave" for different things. Throws StoreError when no home folder can be found.
std::filesystem::path defaultStorePath(int episode);

} // namespace umbra
