#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes UTF-8 into code points. Each ill-formed sequence (each maximal subpart, as
// Unicode recommends) becomes one U+FFFD, so bad text shows where it was bad and the
// rest survives.
std::vector<char32_t> codepoints(std::string_view utf8);

// Byte offset of the first ill-formed sequence, or nothing when the text is valid UTF-8.
std::optional<std::size_t> firstInvalidUtf8(std::string_view utf8);

// Appends one code point; surrogates and values past U+10FFFF are written as U+FFFD.
void appendUtf8(std::string& out, char32_t c);

std::string toUtf8(std::span<const char32_t> cps);

} // namespace umbra
