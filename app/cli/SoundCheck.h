#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class GameObject;

// The first sound source among a loaded scene's objects whose clip names no sound of the game, as a
// problem naming the file, the object and the clip; or an empty string.
std::string checkSoundNames(const std::vector<std::shared_ptr<GameObject>>& objects, std::string_view file);

} // namespace umbra
