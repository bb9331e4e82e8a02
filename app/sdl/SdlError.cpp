/*
 * Joins the attempted action with SDL_GetError's text at the throw.
 */
#include "app/sdl/SdlError.h"

#include <SDL.h>
#include <fmt/format.h>

namespace umbra::sdl {

SdlError::SdlError(const std::string& what)
    : std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())) {}

} // namespace umbra::sdl
