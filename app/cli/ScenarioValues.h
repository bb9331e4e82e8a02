#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace umbra {

// A string as a scenario writes it: in double quotes, with \n and \" escaped.
inline std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

// Saved floats and engine values compared with what a scenario writes: within a millionth, absolute
// near zero and relative far from it.
inline bool sameFloat(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

} // namespace umbra
