/*
 * Keeps a copy of a surface together with the signatures of the drawings it contains, so that a
 * frame can start from it. The signatures are compared as prefixes: with those held to decide on a
 * restore, with the last frame's to find what stands still. The latter must be asked before the
 * frame's list is handed over at its end.
 */
#include "app/sdl/WorldSnapshot.h"

#include <algorithm>
#include <cstring>

namespace umbra::sdl {

namespace {

// A null surface never matches, which makes the first snapshot allocate its copy.
bool sameShape(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format;
}

// Copies the rows of `from` over those of `to`, of the same size and format.
bool copyPixels(SDL_Surface* from, SDL_Surface* to) {
    if (SDL_MUSTLOCK(from) && SDL_LockSurface(from) != 0) return false;
    if (SDL_MUSTLOCK(to) && SDL_LockSurface(to) != 0) {
        if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
        return false;
    }
    // The two pitches may differ, so rows are copied one by one and without their padding.
    const std::size_t row = std::size_t(from->w) * from->format->BytesPerPixel;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(to->pixels) + std::ptrdiff_t(y) * to->pitch,
                    static_cast<const std::uint8_t*>(from->pixels) + std::ptrdiff_t(y) * from->pitch, row);
    if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
    if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
    return true;
}

} // namespace

// A partial match is no use, as the pixels already contain every held drawing: with A, B held, a
// frame of A, B, C gets 2 and one of A, C gets 0.
std::size_t WorldSnapshot::restore(SDL_Surface* target, const std::vector<std::uint64_t>& drawings) {
    if (held_.empty() || target != of_ || !sameShape(target, pixels_.get()) ||
        drawings.size() < held_.size() || !std::equal(held_.begin(), held_.end(), drawings.begin()))
        return 0;
    return copyPixels(pixels_.get(), target) ? held_.size() : 0;
}

std::size_t WorldSnapshot::steady(const std::vector<std::uint64_t>& drawings) const {
    return std::size_t(std::mismatch(drawings.begin(), drawings.end(), last_.begin(), last_.end()).first -
                       drawings.begin());
}

void WorldSnapshot::take(SDL_Surface* target, const std::vector<std::uint64_t>& drawings, std::size_t count) {
    // Cleared first, so that a failed allocation or copy leaves nothing to restore. The count must
    // not exceed the number of drawings.
    held_.clear();
    if (!sameShape(target, pixels_.get()))
        pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, target->format->BitsPerPixel,
                                                     target->format->format));
    if (!pixels_ || !copyPixels(target, pixels_.get())) return;
    of_ = target;
    held_.assign(drawings.begin(), drawings.begin() + std::ptrdiff_t(count));
}

} // namespace umbra::sdl
