#include "game/language/PresentationForms.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace umbra {

namespace {

std::optional<FormPosition> positionTag(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE)) {
    case U_DT_ISOLATED:
        return FormPosition::Isolated;
    case U_DT_INITIAL:
        return FormPosition::Initial;
    case U_DT_MEDIAL:
        return FormPosition::Medial;
    case U_DT_FINAL:
        return FormPosition::Final;
    default:
        return std::nullopt;
    }
}

Joining unicodeJoining(char32_t c) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE)) {
    case U_JT_TRANSPARENT:
        return Joining::Transparent;
    case U_JT_RIGHT_JOINING:
        return Joining::Right;
    case U_JT_DUAL_JOINING:
        return Joining::Dual;
    case U_JT_JOIN_CAUSING:
        return Joining::Causing;
    default:
        return Joining::None;
    }
}

std::size_t slot(FormPosition pos) {
    return static_cast<std::size_t>(pos);
}

} // namespace

const PresentationForms& PresentationForms::instance() {
    static const PresentationForms forms;
    return forms;
}

PresentationForms::PresentationForms() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU has no NFKC data: " + std::string(u_errorName(status)));

    const auto inBlock = [](UChar32 c) {
        return c >= UChar32(kBlockStart) && c < UChar32(kBlockStart + kBlockSize);
    };
    // Letters that already have forms from an earlier range.
    std::array<bool, kBlockSize> taken{};
    const auto scan = [&](UChar32 first, UChar32 last, bool ligatures) {
        for (UChar32 c = first; c <= last; ++c) {
            const std::optional<FormPosition> pos = positionTag(c);
            icu::UnicodeString decomposition;
            if (!pos || !nfkc->getRawDecomposition(c, decomposition)) continue;
            const UChar32 base = decomposition.char32At(0);
            const int32_t length = decomposition.countChar32();
            if (length == 1 && inBlock(base) && !taken[std::size_t(base) - kBlockStart]) {
                block_[std::size_t(base) - kBlockStart].forms[slot(*pos)] = char32_t(c);
            } else if (length == 2 && ligatures && base == UChar32(kLam)) {
                const UChar32 alef = decomposition.char32At(decomposition.moveIndex32(0, 1));
                if (!inBlock(alef)) continue;
                Entry& e = block_[std::size_t(alef) - kBlockStart];
                if (*pos == FormPosition::Isolated) e.lamIsolated = char32_t(c);
                if (*pos == FormPosition::Final) e.lamFinal = char32_t(c);
            }
        }
    };
    // A letter takes all its forms from Forms-B when it has any there, else from
    // Forms-A (peh, tcheh, jeh, keheh, gaf, Farsi yeh). So alef maksura keeps to its
    // Forms-B isolated and final forms and never takes the Uighur initial and medial
    // forms of Forms-A.
    scan(0xFE70, 0xFEFF, true);
    for (std::size_t i = 0; i < kBlockSize; ++i)
        taken[i] =
            std::any_of(block_[i].forms.begin(), block_[i].forms.end(), [](char32_t f) { return f != 0; });
    scan(0xFB50, 0xFDFF, false);

    for (std::size_t i = 0; i < kBlockSize; ++i) {
        Entry& e = block_[i];
        const auto has = [&e](FormPosition pos) { return e.forms[slot(pos)] != 0; };
        const bool canEnd = has(FormPosition::Isolated) && has(FormPosition::Final);
        const bool canContinue = canEnd && has(FormPosition::Initial) && has(FormPosition::Medial);
        e.joining = unicodeJoining(kBlockStart + char32_t(i));
        if (e.joining == Joining::Dual && !canContinue) e.joining = Joining::Right;
        if (e.joining == Joining::Right && !canEnd) e.joining = Joining::None;
    }
}

const PresentationForms::Entry* PresentationForms::entry(char32_t c) const {
    if (c < kBlockStart || c >= kBlockStart + kBlockSize) return nullptr;
    return &block_[c - kBlockStart];
}

Joining PresentationForms::joining(char32_t c) const {
    if (const Entry* e = entry(c)) return e->joining;
    // Outside the block only combining marks and the joining controls matter.
    const Joining j = unicodeJoining(c);
    return j == Joining::Transparent || j == Joining::Causing ? j : Joining::None;
}

char32_t PresentationForms::form(char32_t letter, FormPosition pos) const {
    const Entry* e = entry(letter);
    return e ? e->forms[slot(pos)] : 0;
}

char32_t PresentationForms::lamLigature(char32_t alef, FormPosition pos) const {
    const Entry* e = entry(alef);
    if (!e) return 0;
    if (pos == FormPosition::Isolated) return e->lamIsolated;
    if (pos == FormPosition::Final) return e->lamFinal;
    return 0;
}

} // namespace umbra
