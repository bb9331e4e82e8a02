#pragma once

#include "app/sdl/SdlHandles.h"

#include <cstdint>
#include <vector>

namespace umbra::sdl {

// The software surface as it stood after the first drawings of the world, while those stay the same
// from frame to frame: a frame whose first drawings are the same again starts from a copy of it and
// draws only the rest. Most of a scene stands still while the camera does, and the layers the camera
// carries (a backdrop) stand still on the screen even while it moves.
//
// A drawing is known by a signature, a hash of everything that decides its pixels (its object, where
// it lands on the screen, its picture and colour); a drawing that changes in every frame (an animated
// figure) gets a new signature in every frame, and nothing after it is kept.
class WorldSnapshot {
public:
    // Copies the snapshot into `target` when `drawings`, this frame's signatures in drawing order,
    // begin with those it holds; how many of them it held (0 when it was not copied).
    std::size_t restore(SDL_Surface* target, const std::vector<std::uint64_t>& drawings);
    // How many of this frame's first drawings were also the last frame's first: worth keeping once
    // they are more than the snapshot holds.
    std::size_t steady(const std::vector<std::uint64_t>& drawings) const;
    // Takes the target as it is now, after the first `count` of `drawings`.
    void take(SDL_Surface* target, const std::vector<std::uint64_t>& drawings, std::size_t count);
    // Remembers this frame's drawings for the next frame's `steady`.
    void endFrame(std::vector<std::uint64_t> drawings) { last_ = std::move(drawings); }

private:
    SurfacePtr pixels_;
    const SDL_Surface* of_ = nullptr; // the surface it was taken of
    std::vector<std::uint64_t> held_, last_;
};

} // namespace umbra::sdl
