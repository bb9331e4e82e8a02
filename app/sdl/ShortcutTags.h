#pragma once

#include <string_view>

// Tags that scenes put on their on-screen buttons so that the desktop keyboard can press them.
//
// A key presses its button as a finger would: key down is a pointer down on it (its pointer-down
// bindings fire), key up a pointer up (its pointer-up bindings) and, for a touchable button that is
// still showing, a click. The button must be active to be pressed; where it is on the screen, or
// whether something covers it, does not matter. When several active objects carry the same tag, the
// one drawn last (topmost) is pressed.
//
//   Right arrow, D       hold "MoveRight"      the hero's hold-to-walk buttons (pointer down/up)
//   Left arrow, A        hold "MoveLeft"
//   Shift                "Run"                 the walk/run button
//   Esc                  "Back", else "Pause"  an open panel's resume or close button, else pause
//   Enter, Space         the focused button, else "DefaultButton"
//   Tab / Shift+Tab, Down / Up    move the focus over the touchable buttons showing
//
// Letters go by their place on the keyboard (A and D where a US layout has them).
namespace umbra::sdl::tags {

inline constexpr std::string_view kMoveRight = "MoveRight";
inline constexpr std::string_view kMoveLeft = "MoveLeft";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kBack = "Back";
inline constexpr std::string_view kDefaultButton = "DefaultButton";

} // namespace umbra::sdl::tags
