#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace umbra::sdl {

// The language a window launch plays in. A choice on the command line is written into the launched
// episode's save. Without one, episode two takes the flag from episode one's save when that holds it:
// the language buttons are in episode one, and the episodes keep separate saves.
void applyLaunchLanguage(Store& store, int episode, std::optional<int> chosen,
                         const std::filesystem::path& episodeOneSave, std::ostream& err);

} // namespace umbra::sdl
