/*
 * Answers shaping queries from constant tables: code points in the Arabic block are indexed
 * directly, the others are found by binary search over ranges.
 */
#include "game/language/PresentationForms.h"

#include <algorithm>

namespace umbra {

const PresentationForms& PresentationForms::instance() {
    static const PresentationForms forms;
    return forms;
}

const PresentationForms::Entry* PresentationForms::entry(char32_t c) {
    if (c < kBlockStart || c >= kBlockStart + kBlockSize) return nullptr;
    return &kBlock[c - kBlockStart];
}

Joining PresentationForms::joining(char32_t c) const {
    if (const Entry* e = entry(c)) return e->joining;
    const std::span<const Range> ranges = outside();
    // Finds the first range that starts after c, so only the one before it can contain c. This
    // relies on the ranges being sorted and not overlapping.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                        [](char32_t cp, const Range& r) { return cp < r.first; });
    if (after == ranges.begin()) return Joining::None;
    const Range& r = *std::prev(after);
    return c <= r.last ? r.joining : Joining::None;
}

char32_t PresentationForms::form(char32_t letter, FormPosition pos) const {
    const Entry* e = entry(letter);
    // The enum value is the array index, so the order of FormPosition must match the table's
    // columns.
    return e ? e->forms[static_cast<std::size_t>(pos)] : 0;
}

char32_t PresentationForms::lamLigature(char32_t alef, FormPosition pos) const {
    const Entry* e = entry(alef);
    if (!e) return 0;
    if (pos == FormPosition::Isolated) return e->lamIsolated;
    if (pos == FormPosition::Final) return e->lamFinal;
    return 0;
}

} // namespace umbra
