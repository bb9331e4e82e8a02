#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"

namespace umbra {

// Sounds of the puzzle scenes. A source that the scene did not set, or whose object is gone, is
// skipped with a log line, as a missing object is, and the caller goes on.
void play(const ComponentRef<AudioSource>& sound);
void stop(const ComponentRef<AudioSource>& sound);

} // namespace umbra
