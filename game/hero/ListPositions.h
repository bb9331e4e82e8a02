#pragma once

#include <cstddef>
#include <type_traits>

namespace umbra {

// A level's names for the positions of one of its hero's scene lists: an enum whose last enumerator is
// `Count`. The hero's list setters take these names, never plain numbers, so every position the code
// can reach is named here, and the length the level's scene must give is the count.
template <class E>
concept ListPositions = std::is_enum_v<E> && requires {
    E::Count;
};

template <ListPositions E> constexpr int at(E position) {
    return static_cast<int>(position);
}

template <ListPositions E> constexpr std::size_t positionCount() {
    return static_cast<std::size_t>(E::Count);
}

} // namespace umbra
