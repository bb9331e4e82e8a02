/*
 * Stores the picture name in an object's Image or, failing that, its Sprite; with neither, nothing
 * changes and an error names the object's path.
 */
#include "game/hero/ScenePictures.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

#include <fmt/format.h>

namespace umbra {

void setPicture(GameObject& object, const std::string& picture) {
    if (auto* image = object.getComponent<Image>())
        image->picture = picture;
    else if (auto* sprite = object.getComponent<Sprite>())
        sprite->picture = picture;
    else
        log().error(fmt::format("{} has no picture to show {}", object.path(), picture));
}

} // namespace umbra
