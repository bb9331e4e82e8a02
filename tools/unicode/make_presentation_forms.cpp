// Writes the Arabic presentation forms and joining types of ICU's Unicode data as a C++ table, so
// that the game shapes Farsi without loading ICU. Run by the build: make_presentation_forms OUT.cpp
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

namespace {

// The block whose letters have presentation forms; the game's PresentationForms.h holds the same.
constexpr UChar32 kBlockStart = 0x0600;
constexpr std::size_t kBlockSize = 0x100;
constexpr UChar32 kLam = 0x0644;

enum Position { Isolated, Initial, Medial, Final };

struct Entry {
    std::string_view joining = "None";
    std::array<UChar32, 4> forms{};
    UChar32 lamIsolated = 0;
    UChar32 lamFinal = 0;
};

std::optional<Position> positionTag(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE)) {
    case U_DT_ISOLATED:
        return Isolated;
    case U_DT_INITIAL:
        return Initial;
    case U_DT_MEDIAL:
        return Medial;
    case U_DT_FINAL:
        return Final;
    default:
        return std::nullopt;
    }
}

std::string_view joiningName(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_JOINING_TYPE)) {
    case U_JT_TRANSPARENT:
        return "Transparent";
    case U_JT_RIGHT_JOINING:
        return "Right";
    case U_JT_DUAL_JOINING:
        return "Dual";
    case U_JT_JOIN_CAUSING:
        return "Causing";
    default:
        return "None";
    }
}

bool inBlock(UChar32 c) {
    return c >= kBlockStart && c < kBlockStart + UChar32(kBlockSize);
}

std::array<Entry, kBlockSize> blockEntries(const icu::Normalizer2& nfkc) {
    std::array<Entry, kBlockSize> block{};
    // Letters that already have forms from an earlier range.
    std::array<bool, kBlockSize> taken{};
    const auto scan = [&](UChar32 first, UChar32 last, bool ligatures) {
        for (UChar32 c = first; c <= last; ++c) {
            const std::optional<Position> pos = positionTag(c);
            icu::UnicodeString decomposition;
            if (!pos || !nfkc.getRawDecomposition(c, decomposition)) continue;
            const UChar32 base = decomposition.char32At(0);
            const int32_t length = decomposition.countChar32();
            if (length == 1 && inBlock(base) && !taken[std::size_t(base - kBlockStart)]) {
                block[std::size_t(base - kBlockStart)].forms[std::size_t(*pos)] = c;
            } else if (length == 2 && ligatures && base == kLam) {
                const UChar32 alef = decomposition.char32At(decomposition.moveIndex32(0, 1));
                if (!inBlock(alef)) continue;
                Entry& e = block[std::size_t(alef - kBlockStart)];
                if (*pos == Isolated) e.lamIsolated = c;
                if (*pos == Final) e.lamFinal = c;
            }
        }
    };
    // A letter takes all its forms from Forms-B when it has any there, else from Forms-A (peh, tcheh,
    // jeh, keheh, gaf, Farsi yeh). So alef maksura keeps to its Forms-B isolated and final forms and
    // never takes the Uighur initial and medial forms of Forms-A.
    scan(0xFE70, 0xFEFF, true);
    for (std::size_t i = 0; i < kBlockSize; ++i)
        taken[i] =
            std::any_of(block[i].forms.begin(), block[i].forms.end(), [](UChar32 f) { return f != 0; });
    scan(0xFB50, 0xFDFF, false);

    // A dual-joining letter without initial and medial forms joins backward only; a letter without a
    // final form joins nothing.
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        Entry& e = block[i];
        const auto has = [&e](Position pos) { return e.forms[std::size_t(pos)] != 0; };
        const bool canEnd = has(Isolated) && has(Final);
        const bool canContinue = canEnd && has(Initial) && has(Medial);
        e.joining = joiningName(kBlockStart + UChar32(i));
        if (e.joining == "Dual" && !canContinue) e.joining = "Right";
        if (e.joining == "Right" && !canEnd) e.joining = "None";
    }
    return block;
}

struct Range {
    UChar32 first;
    UChar32 last;
    std::string_view joining;
};

// Outside the block only combining marks and the joining controls matter: runs of transparent or
// join-causing code points.
std::vector<Range> outsideRanges() {
    std::vector<Range> ranges;
    for (UChar32 c = 0; c <= UCHAR_MAX_VALUE; ++c) {
        if (inBlock(c)) continue;
        const std::string_view j = joiningName(c);
        if (j != "Transparent" && j != "Causing") continue;
        if (!ranges.empty() && ranges.back().last == c - 1 && ranges.back().joining == j)
            ranges.back().last = c;
        else
            ranges.push_back({c, c, j});
    }
    return ranges;
}

std::string hex(UChar32 c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", unsigned(c));
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presentation_forms OUT.cpp\n");
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "make_presentation_forms: ICU has no NFKC data: %s\n", u_errorName(status));
        return 1;
    }
    const std::array<Entry, kBlockSize> block = blockEntries(*nfkc);
    const std::vector<Range> outside = outsideRanges();

    std::string out = "// Made by make_presentation_forms from the Unicode " U_UNICODE_VERSION
                      " data of ICU " U_ICU_VERSION ". Do not edit.\n"
                      "#include \"game/language/PresentationForms.h\"\n\nnamespace umbra {\n\n"
                      "constinit const std::array<PresentationForms::Entry, PresentationForms::kBlockSize> "
                      "PresentationForms::kBlock = {{\n";
    for (const Entry& e : block) {
        out += "    {Joining::" + std::string(e.joining) + ", {";
        for (std::size_t p = 0; p < e.forms.size(); ++p)
            out += (p ? ", " : "") + hex(e.forms[p]);
        out += "}, " + hex(e.lamIsolated) + ", " + hex(e.lamFinal) + "},\n";
    }
    out += "}};\n\nstd::span<const PresentationForms::Range> PresentationForms::outside() {\n"
           "    static constexpr Range kRanges[] = {\n";
    for (const Range& r : outside)
        out +=
            "        {" + hex(r.first) + ", " + hex(r.last) + ", Joining::" + std::string(r.joining) + "},\n";
    out += "    };\n    return kRanges;\n}\n\n} // namespace umbra\n";

    // Written only when it changed, so that a rebuild does not recompile it.
    std::ifstream previous(argv[1], std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(previous), std::istreambuf_iterator<char>()};
    if (before == out) return 0;
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out;
    return file.good() ? 0 : 1;
}
