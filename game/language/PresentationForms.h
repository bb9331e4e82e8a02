#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace umbra {

// How a code point takes part in Arabic joining: its Unicode joining type, narrowed to
// what the presentation forms can show. A dual-joining letter without initial and medial
// forms joins backward only; a letter without a final form joins nothing.
enum class Joining : std::uint8_t { None, Transparent, Right, Dual, Causing };

enum class FormPosition : std::uint8_t { Isolated, Initial, Medial, Final };

// The Arabic presentation forms of the running ICU's Unicode data: every code point of
// U+FB50-FDFF and U+FE70-FEFF whose compatibility decomposition is one letter tagged
// <isolated>, <initial>, <medial> or <final>, and the lam ligatures of Forms-B. A letter
// takes its forms from Forms-B when it has any there, else from Forms-A. Built on first use.
class PresentationForms {
public:
    static const PresentationForms& instance();

    Joining joining(char32_t c) const;
    // 0 when Unicode has no such form.
    char32_t form(char32_t letter, FormPosition pos) const;
    // Lam followed by `alef` as one glyph, at FormPosition::Isolated or ::Final; 0 when
    // `alef` makes no ligature with lam.
    char32_t lamLigature(char32_t alef, FormPosition pos) const;

    static constexpr char32_t kLam = U'\u0644';

private:
    PresentationForms();

    struct Entry {
        Joining joining = Joining::None;
        std::array<char32_t, 4> forms{};
        char32_t lamIsolated = 0;
        char32_t lamFinal = 0;
    };

    // Every letter that has presentation forms lies in the Arabic block.
    static constexpr char32_t kBlockStart = U'\u0600';
    static constexpr std::size_t kBlockSize = 0x100;

    const Entry* entry(char32_t c) const;

    std::array<Entry, kBlockSize> block_{};
};

} // namespace umbra
