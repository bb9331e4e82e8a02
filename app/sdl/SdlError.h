#pragma once

#include <stdexcept>
#include <string>

namespace umbra::sdl {

// A call into SDL failed; the message names what was attempted and SDL's own reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what);
};

} // namespace umbra::sdl
