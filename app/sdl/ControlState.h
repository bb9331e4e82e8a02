#pragma once

#include <string>
#include <vector>

namespace umbra {
class GameObject;
} // namespace umbra

namespace umbra::sdl {

// What the player's input adds to the picture.
struct InputMarks {
    std::vector<const GameObject*> pressed; // the elements held by fingers, the mouse or shortcut keys
    const GameObject* focused = nullptr;    // the button that Enter presses
    const GameObject* hovered = nullptr;    // the control under the mouse while no button is held
};

// How a control looks in the player's hands.
enum class ControlLook { Plain, Hovered, Pressed, Disabled };

// The control an element draws: its own button, slider or hold area, or that of the button it labels;
// none for an element that is no control's.
const GameObject* controlOf(const GameObject& element);

ControlLook controlLook(const GameObject* control, const InputMarks& marks);

// The picture a two-state control shows: a run button bound to a hero's "RunningEnable" shows its
// "_on" picture in place of its "_off" one while that hero runs. Any other picture is returned as it
// is.
std::string statePicture(const GameObject& control, const std::string& picture);

} // namespace umbra::sdl
