/*
 * Parses the window size and the seconds typed for `play`. Both parsers demand that the whole text
 * is used up and otherwise throw std::invalid_argument with a message that quotes it.
 */
#include "app/cli/PlayOptions.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace umbra {

namespace {
constexpr int kLargestSide = 16384;

// from_chars stops at the first character that does not fit, so "720p" ends at the p and is
// refused. A minus sign is accepted here and left to the caller's range check.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

WindowSize parseWindowSize(std::string_view text) {
    auto x = text.find_first_of("xX");
    WindowSize size;
    // The text splits at the first x: "1280x720x2" leaves "720x2" as the height, which fails.
    if (x == std::string_view::npos || !parseInt(text.substr(0, x), size.width) ||
        !parseInt(text.substr(x + 1), size.height))
        throw std::invalid_argument(
            fmt::format("takes WIDTHxHEIGHT in pixels, e.g. 1280x720, not \"{}\"", text));
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide)
        throw std::invalid_argument(
            fmt::format("width and height must each be 1 to {} pixels, not \"{}\"", kLargestSide, text));
    return size;
}

double parseSeconds(std::string_view text) {
    std::string s(text);
    std::size_t used = 0;
    double seconds = -1;
    try {
        seconds = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod also reads "inf" and "nan", hence isfinite. For "2.5s" it uses 3 of 4 characters, so
    // the text is refused.
    if (used != s.size() || s.empty() || !std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(
            fmt::format("takes SECONDS of play, a number 0 or more, not \"{}\"", text));
    return seconds;
}

} // namespace umbra
