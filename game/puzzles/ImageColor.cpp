/*
 * Looks up the image on the given object and replaces its whole colour, alpha included, so callers
 * pass the opacity they want as well.
 */
#include "game/puzzles/ImageColor.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

#include <fmt/format.h>

namespace umbra {

void setImageColor(GameObject* element, Color color) {
    if (!element) {
        log().warn("colour skipped: the object is gone");
        return;
    }
    if (auto* image = element->getComponent<Image>())
        image->color = color;
    else
        log().warn(fmt::format("colour skipped: {} has no image", element->path()));
}

} // namespace umbra
