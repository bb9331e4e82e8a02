#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace umbra {

// How a code point takes part in Arabic joining: its Unicode joining type, narrowed to
// what the presentation forms can show. A dual-joining letter without initial and medial
// forms joins backward only; a letter without a final form joins nothing.
enum class Joining : std::uint8_t { None, Transparent, Right, Dual, Causing };

enum class FormPosition : std::uint8_t { Isolated, Initial, Medial, Final };

// The Arabic presentation forms of the Unicode data of the ICU the game is built with: every code
// point of U+FB50-FDFF and U+FE70-FEFF whose compatibility decomposition is one letter tagged
// <isolated>, <initial>, <medial> or <final>, and the lam ligatures of Forms-B. A letter takes its
// forms from Forms-B when it has any there, else from Forms-A. The build writes the table
// (tools/unicode/make_presentation_forms.cpp), so the game loads no ICU to shape a text.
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
    PresentationForms() = default;

    struct Entry {
        Joining joining = Joining::None;
        std::array<char32_t, 4> forms{};
        char32_t lamIsolated = 0;
        char32_t lamFinal = 0;
    };
    // Code points outside the block that join: combining marks and the joining controls.
    struct Range {
        char32_t first;
        char32_t last;
        Joining joining;
    };

    // Every letter that has presentation forms lies in the Arabic block.
    static constexpr char32_t kBlockStart = U'\u0600';
    static constexpr std::size_t kBlockSize = 0x100;

    static const Entry* entry(char32_t c);

    static const std::array<Entry, kBlockSize> kBlock;
    // In code point order.
    static std::span<const Range> outside();
};

} // namespace umbra
