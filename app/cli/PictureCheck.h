#pragma once

#include "engine/scene/AssetFinder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class GameObject;

// The first picture or figure of a scene's objects that the window could not draw, as "FILE: OBJECT:
// what", or empty: a sprite's, image's or script's picture name without its file, a visible sprite
// without a picture (other than the box of an animated figure), an animated object
// without its rig file, or a clip of its animation that the rig does not name.
std::string checkPictureFiles(const std::vector<std::shared_ptr<GameObject>>& objects, std::string_view file,
                              const AssetFinder& finder);

} // namespace umbra
