#pragma once

namespace umbra::order {

// Start steps of one scene run by these numbers, then in file order. The hero, the loading overlay and
// the chapter menu read the saved keys first; the restoration rules run next and hide their
// before-objects before those objects' own scripts start; every other script comes after them.
inline constexpr int kFirst = -200;
inline constexpr int kRestoration = -100;
inline constexpr int kDefault = 0;

} // namespace umbra::order
