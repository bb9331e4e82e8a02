/*
 * The mask's colour is remembered at scene start, drawn opaque during a drag and put back when the
 * drag ends, while the object follows the pointer and then returns to its home marker.
 */
#include "game/puzzles/Movable_Masks.h"

#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/SceneSounds.h"

#include <fmt/format.h>

namespace umbra {

void Movable_Masks::start() {
    rectTransform = &gameObject().transform();
    rectTransform_First = &gameObject().transform();
    // Qualified because the member Image hides the type of the same name inside the class. The
    // next line uses the image untested; problem() reports an object without one.
    Image = gameObject().getComponent<umbra::Image>();
    const Color c = Image->color;
    Red = c.r;
    Green = c.g;
    Blue = c.b;
    Alpha = c.a;
}

void Movable_Masks::onBeginDrag(const PointerEvent&) {
    // Only the alpha differs from the remembered colour.
    Image->color = {Red, Green, Blue, 1};
    play(Putting_Sound);
}

void Movable_Masks::onDrag(const PointerEvent& event) {
    rectTransform->setPosition({event.position.x, event.position.y, 0});
}

void Movable_Masks::onEndDrag(const PointerEvent&) {
    Image->color = {Red, Green, Blue, Alpha};
    if (GameObject* home = Mask_First_Position.get())
        rectTransform->setPosition(home->transform().position());
    else
        log().warn(
            fmt::format("mask not sent home: {} is not set or gone", UMBRA_LABEL(Mask_First_Position)));
    play(Pickup_Sound);
}

std::string Movable_Masks::problem() const {
    return gameObject().getComponent<umbra::Image>() ? "" : "needs an Image on its object";
}

} // namespace umbra
