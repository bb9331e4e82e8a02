/*
 * Lays a wave out as WAV bytes in memory and, through writeWav, puts them on disk. The bytes go to
 * a neighbouring ".part" file first, which takes the target's name only after it has closed
 * without error, so a failed write leaves an existing target as it was.
 */
#include "app/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace umbra::synth {

namespace {

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

template <class T> void put(std::vector<std::uint8_t>& out, T value) {
    // Low byte first on any machine, as WAV requires: 44100 in 32 bits becomes 44 ac 00 00.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(std::uint8_t((std::uint64_t(value) >> (8 * i)) & 0xff));
}

std::int16_t pcm(float s) {
    // Clamped before scaling, since a louder sample would not fit 16 bits; -1 gives -32767, not
    // -32768.
    return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

std::vector<std::uint8_t> wavBytes(const Wave& wave) {
    constexpr std::uint16_t channels = 2, bits = 16, frameBytes = channels * bits / 8;
    // Four bytes a frame, so 44100 frames take 176400; an empty wave yields the 44-byte header
    // alone.
    auto data = std::uint32_t(wave.frames() * frameBytes);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data);
    putTag(out, "RIFF");
    // The size leaves out the tag and itself: 44 - 8 = 36.
    put(out, std::uint32_t(36 + data));
    putTag(out, "WAVEfmt ");
    put(out, std::uint32_t(16));
    put(out, std::uint16_t(1)); // PCM
    put(out, channels);
    put(out, std::uint32_t(wave.rate));
    put(out, std::uint32_t(wave.rate) * frameBytes);
    put(out, frameBytes);
    put(out, bits);
    putTag(out, "data");
    put(out, data);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        put(out, std::uint16_t(pcm(wave.left[i])));
        put(out, std::uint16_t(pcm(wave.right[i])));
    }
    return out;
}

void writeWav(const Wave& wave, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = wavBytes(wave);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing flushes the buffer, so a full disk shows in the check below, before the rename.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(part, ec);
            throw std::runtime_error(fmt::format("{}: cannot write the sound file", file.string()));
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        throw std::runtime_error(fmt::format("{}: cannot write the sound file", file.string()));
    }
}

} // namespace umbra::synth
