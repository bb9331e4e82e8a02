/*
 * Renders recipes of the sound book and checks them as WAV files on disk, as waves in memory and
 * as bytes from the background queue. The file test reads through readWav, which parses the header
 * by itself, so a fault in the writer is not hidden by a reader that shares it. Folder names carry
 * the process id, which keeps test runs side by side apart.
 */
#include "app/cli/SoundsCommand.h"
#include "app/synth/RenderQueue.h"
#include "app/synth/SoundBook.h"
#include "app/synth/WavFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace umbra::synth {
namespace {

namespace fs = std::filesystem;

// The samples of a 16-bit stereo WAV file as this game writes it, left and right interleaved.
std::vector<std::int16_t> readWav(const fs::path& file, int& rate) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The size check comes first because every fixed offset read below lies inside the 44-byte
    // header.
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 8) != "WAVEfmt ")
        return {};
    // Each byte goes through uint8_t because char may be signed: the bytes 0xF0 0x12 must give
    // 0x12F0, and a sign-extended 0xF0 would overwrite the high byte.
    auto u16 = [&](std::size_t at) {
        return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at) | std::uint32_t(u16(at + 2)) << 16); };
    // Two channels, 16 bits, and a data length that accounts for all bytes after the header;
    // otherwise the result is empty and rate stays as the caller set it.
    if (u16(22) != 2 || u16(34) != 16 || u32(40) != bytes.size() - 44) return {};
    rate = int(u32(24));
    std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(u16(44 + 2 * i));
    return samples;
}

// Every sound as `sounds --render` writes it: heard, of its recipe's length, never clipped, and a
// loop's end running into its start without a jump larger than any inside it.
TEST(SoundBook, EveryRenderedSoundIsHeardAtItsLengthWithoutClipping) {
    fs::path dir = fs::temp_directory_path() / ("umbravale_sounds_" + std::to_string(getpid()));
    std::ostringstream listing;
    renderSounds(dir, listing);
    // Without a lower bound, an empty book would pass the loop below unchecked.
    ASSERT_GE(soundBook().size(), 60u);
    for (const Recipe& r : soundBook()) {
        SCOPED_TRACE(std::string(r.name));
        int rate = 0;
        std::vector<std::int16_t> s = readWav(dir / (std::string(r.name) + ".wav"), rate);
        ASSERT_FALSE(s.empty()) << "not a 16-bit stereo WAV file";
        // Samples are interleaved, so half their number is the frame count: 0.5 s at 44100 Hz
        // would be 22050 frames.
        EXPECT_EQ(s.size() / 2, std::size_t(std::lround(r.seconds * rate)));
        double energy = 0;
        int loudest = 0;
        for (std::int16_t x : s) {
            energy += double(x) * x;
            loudest = std::max(loudest, std::abs(int(x)));
        }
        // The root mean square over both channels must pass about 164 of 32767, so one stray click
        // in a silent file does not count as sound.
        EXPECT_GT(std::sqrt(energy / double(s.size())), 32767 * 0.005) << "too quiet to hear";
        EXPECT_LT(loudest, 32767 * 0.95) << "clips";
        if (!r.loop) continue;
        // Steps of two stay within one channel. The largest step inside the sound is the limit for
        // the step from its last sample to its first.
        for (std::size_t side = 0; side < 2; ++side) {
            int inside = 0;
            for (std::size_t i = side + 2; i < s.size(); i += 2)
                inside = std::max(inside, std::abs(s[i] - s[i - 2]));
            EXPECT_LE(std::abs(s[s.size() - 2 + side] - s[side]), inside) << "the loop jumps at its seam";
        }
    }
    std::string lines = listing.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), std::ptrdiff_t(soundBook().size()));
    fs::remove_all(dir);
}

// Another sound is rendered in between, so state left over from it would show. The samples must
// match exactly, with no tolerance.
TEST(SoundBook, ASoundRendersTheSameWhateverWasRenderedBefore) {
    const Recipe& breath = *findSound("breath");
    Wave first = render(breath);
    render(*findSound("glass_breaking"));
    Wave again = render(breath);
    EXPECT_EQ(first.left, again.left);
    EXPECT_EQ(first.right, again.right);
    EXPECT_EQ(findSound("no_such_sound"), nullptr);
}

TEST(SoundBook, TheQueueHandsOverWhatARenderGivesAndDropsUnknownNames) {
    RenderQueue queue;
    queue.request("no_such_sound");
    queue.request("pick_up");
    queue.request("pick_up", true);
    std::optional<std::vector<std::uint8_t>> bytes;
    // The render finishes in its own time, so this polls until the bytes arrive and gives up after
    // 20 seconds.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !bytes && std::chrono::steady_clock::now() < end;)
        if (!(bytes = queue.take("pick_up"))) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, wavBytes(render(*findSound("pick_up"))));
    EXPECT_FALSE(queue.take("pick_up")) << "handed over once";
    EXPECT_FALSE(queue.take("no_such_sound"));
    // The flag is already set when the render begins, so no frame may come out.
    std::atomic<bool> stop{true};
    EXPECT_EQ(render(*findSound("main_theme"), &stop).frames(), 0u) << "a cancelled render gives up";
}

TEST(SoundBook, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    fs::path dir = fs::temp_directory_path() / ("umbravale_nofolder_" + std::to_string(getpid()));
    Wave w;
    w.left = w.right = std::vector<float>(10, 0.5f);
    try {
        writeWav(w, dir / "missing" / "a.wav");
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("a.wav"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

} // namespace
} // namespace umbra::synth
