#pragma once

#include <array>
#include <optional>
#include <string_view>

// Every saved key of the game, as the save format spells it (misspellings are part of the format and
// must stay). Scripts name keys only through these constants.
namespace umbra::keys {

enum class KeyType { Int, Float, String };

struct IntKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::Int;
};
struct FloatKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::Float;
};
struct StringKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::String;
};

// The constants, from the one list of keys.
#define UMBRA_KEY(Type, name) inline constexpr Type name{#name};
#include "game/saved_state/KeyList.inc"
#undef UMBRA_KEY

inline constexpr std::array ButtonStatusSlots{ButtonStatus0, ButtonStatus1, ButtonStatus2, ButtonStatus3};

// The key of hand print n (1-5). Any other number has no key: the caller then writes no print key,
// so a stray number can never create a key outside the save format.
constexpr std::optional<IntKey> handPrintFound(int n) {
    constexpr std::array prints{Hand_Print_1_Found, Hand_Print_2_Found, Hand_Print_3_Found,
                                Hand_Print_4_Found, Hand_Print_5_Found};
    if (n < 1 || std::size_t(n) > prints.size()) return std::nullopt;
    return prints[static_cast<std::size_t>(n - 1)];
}

// The whole catalogue, for listings and checks of the save format.
struct KeyInfo {
    std::string_view name;
    KeyType type;
};

template <class K> constexpr KeyInfo infoOf(K key) {
    return {key.name, K::type};
}

inline constexpr std::array catalogue{
#define UMBRA_KEY(Type, name) infoOf(name),
#include "game/saved_state/KeyList.inc"
#undef UMBRA_KEY
};

} // namespace umbra::keys
