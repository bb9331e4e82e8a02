#pragma once

#include "app/synth/Wave.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace umbra::synth {

// The wave as a 16-bit stereo PCM WAV file, the form both the mixer and a listener's tools read.
std::vector<std::uint8_t> wavBytes(const Wave& wave);
// Writes the file whole or throws std::runtime_error naming it; a failed write leaves no partial file.
void writeWav(const Wave& wave, const std::filesystem::path& file);

} // namespace umbra::synth
