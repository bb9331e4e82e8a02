/*
 * Moves a picture with the pointer and makes it opaque for the length of the drag. The colour read
 * in start is what the end of a drag restores, so start must run before any drag.
 */
#include "game/puzzles/DragAndDrop_Test.h"

#include "game/puzzles/SceneSounds.h"

namespace umbra {

void DragAndDrop_Test::start() {
    rectTransform = &gameObject().transform();
    Image = gameObject().getComponent<umbra::Image>();
    // Needs the Image to exist, which problem() checks.
    const Color c = Image->color;
    Red = c.r;
    Green = c.g;
    Blue = c.b;
    Alpha = c.a;
}

void DragAndDrop_Test::onBeginDrag(const PointerEvent&) {
    Image->color = {Red, Green, Blue, 1};
    play(Putting_Sound);
}

void DragAndDrop_Test::onDrag(const PointerEvent& event) {
    // The picture's centre jumps to the finger; where it was grabbed is not kept.
    rectTransform->setPosition({event.position.x, event.position.y, 0});
}

void DragAndDrop_Test::onEndDrag(const PointerEvent&) {
    // Puts back the starting alpha: a piece at 0.5 goes to 1 while dragged and returns to 0.5
    // here.
    Image->color = {Red, Green, Blue, Alpha};
    play(Pickup_Sound);
}

std::string DragAndDrop_Test::problem() const {
    return gameObject().getComponent<umbra::Image>() ? "" : "needs an Image on its object";
}

} // namespace umbra
