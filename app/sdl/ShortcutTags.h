#pragma once

#include <string_view>

// Tags that scenes put on their on-screen buttons so that the desktop keyboard can press them.
//
// A key presses its button as a finger would: key down is a pointer down on it (its pointer-down
// bindings fire), key up a pointer up (its pointer-up bindings) and, for a touchable button that is
// still showing, a click. When several showing objects carry the same tag, the one drawn last
// (topmost) is pressed. The walk and run buttons need only be showing; the others must be where a
// finger could press them (not covered at their centre by another panel), so that Esc closes the
// topmost panel and Enter never presses a button hidden under one.
//
//   key                  controller               presses
//   Right arrow, D       stick or d-pad right     hold "MoveRight"   the hero's hold-to-walk buttons
//   Left arrow, A        stick or d-pad left      hold "MoveLeft"
//   Shift                a shoulder or trigger    "Run"              the walk/run button
//   Esc                  east (B), Start          "Back", else "Pause": the topmost panel's close
//                                                 button, else pause
//   Enter, Space         south (A)                the focused button, else "DefaultButton" (of
//                                                 those beside each other, the first listed), else
//                                                 "Back"
//   Tab / Shift+Tab,     d-pad down / up (and     move the focus over the buttons a player can see
//   Down / Up            left / right in menus)   and press; a touch or click drops it
//   F11, Alt+Enter                                fullscreen on and off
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
