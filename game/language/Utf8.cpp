/*
 * Converts between UTF-8 and code points. Both readers step through the text with next, which
 * reports bad input as a negative value; codepoints replaces it and goes on, while
 * firstInvalidUtf8 stops there. Writing goes through appendUtf8, which replaces values that UTF-8
 * cannot carry.
 */
#include "game/language/Utf8.h"

#include <cstdint>
#include <unicode/utf8.h>

namespace umbra {

namespace {

// Reads the code point at `i` and moves `i` past it; a negative result marks an
// ill-formed sequence, which has then been skipped as one unit.
UChar32 next(std::string_view s, std::size_t& i) {
    UChar32 c = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    // Moves `i` forward by at least one byte even on bad input, which is what ends the callers'
    // loops.
    U8_NEXT(bytes, i, s.size(), c);
    return c;
}

} // namespace

std::vector<char32_t> codepoints(std::string_view utf8) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound and the vector
    // does not regrow.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const UChar32 c = next(utf8, i);
        out.push_back(c < 0 ? kReplacementChar : static_cast<char32_t>(c));
    }
    return out;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        // Kept because next has already moved `i` past the bad sequence when it reports it.
        const std::size_t start = i;
        if (next(utf8, i) < 0) return start;
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    // Must run before the length is chosen: surrogates fall in the three-byte range and would
    // otherwise be encoded there.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
    const auto byte = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // The lead byte takes the high bits and the next byte the low six: U+00E9 gives 0xC0 | 3 =
        // 0xC3, then 0x80 | 0x29 = 0xA9.
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(std::span<const char32_t> cps) {
    std::string out;
    // Three bytes cover code points up to U+FFFF; with many above that the string may grow once
    // more.
    out.reserve(cps.size() * 3);
    for (const char32_t c : cps)
        appendUtf8(out, c);
    return out;
}

} // namespace umbra
