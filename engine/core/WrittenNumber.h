#pragma once

#include <optional>
#include <string_view>

namespace umbra {

// Numbers as scene files and scenarios write them, read without aborting on any text.

// The word as a number, or nothing. inf, nan and values beyond a double count as numbers (the
// overflow as an infinity), so that the caller can say which range they leave.
std::optional<double> readNumber(std::string_view text);
// Whether the word is written as a whole number: digits with an optional sign.
bool isWholeNumber(std::string_view text);
// Whether the value is a 32-bit int, or a finite 32-bit float.
bool fitsInt(double value);
bool fitsFloat(double value);

} // namespace umbra
