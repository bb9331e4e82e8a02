#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace umbra {

// The language a launch of an episode plays in. A choice on the command line is written into the launched
// episode's save. Without one, episode two takes the flag from episode one's save (`episodeOneSave`, none
// when empty) when that holds it: the language buttons are in episode one, and the episodes keep separate
// saves. A save chosen with --store is played with the flag it holds. A scenario's store holds the keys
// of both episodes, so there episode two reads the flag that episode one wrote without a copy.
void applyLaunchLanguage(Store& store, int episode, std::optional<int> chosen,
                         const std::filesystem::path& episodeOneSave, std::ostream& err);

} // namespace umbra
