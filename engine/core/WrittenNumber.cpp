#include "engine/core/WrittenNumber.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace umbra {

std::optional<double> readNumber(std::string_view text) {
    // strtod would skip leading spaces; a word has none.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return {};
    const std::string copy(text); // strtod needs the terminating zero
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return {};
    return value; // on overflow strtod gives an infinity, which no range takes
}

bool isWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool fitsInt(double value) {
    return value >= double(INT_MIN) && value <= double(INT_MAX) && value == std::trunc(value);
}

bool fitsFloat(double value) {
    return std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<float>::max());
}

} // namespace umbra
