/*
 * Writes the crash harness's scenario as text and later decides whether a store matches a moment
 * of it. saveHeavyScenario dumps the keys after each frame; frameStates reads those dumps back
 * from the transcript and files them under the frame key they contain. keyListing prints a real
 * store in the same form, so that matchesAFrame can compare whole strings.
 */
#include "tests/hardening/SaveHeavyScenario.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace umbra {

namespace {
constexpr int kFrames = 1500;
constexpr int kChapters[] = {3, 4, 5, 23};
constexpr int kPuzzleCounters = 12;
constexpr int kSlots = 6;
constexpr const char* kSlotItems[] = {"null", "Key", "Handle", "Knife", "Candle", "Book"};
} // namespace

std::string saveHeavyScenario(const std::filesystem::path& scenes, std::mt19937& gen) {
    std::string s = fmt::format("scenes {}\nstore fresh\nstart episode2 4\n", scenes.string());
    // Both bounds are inclusive, hence the - 1 on the counts.
    std::uniform_int_distribution<int> counter(0, kPuzzleCounters - 1), slot(0, kSlots - 1),
        item(0, int(std::size(kSlotItems)) - 1), chapter(0, int(std::size(kChapters)) - 1), writes(1, 8);
    for (int frame = 1; frame <= kFrames; ++frame) {
        s += fmt::format("set \"{}\" int {}\n", kFrameKey, frame);
        // At frames 100, 200 and so on up to 1500. The extra dump gives such a frame a second
        // listing, which is why FrameStates holds a vector per frame.
        if (frame % 100 == 0) {
            s += "set \"Chapter_Selecet_From_Menu\" int 1\ndump keys\n";
            s += fmt::format("start episode2 {}\n", kChapters[chapter(gen)]);
        }
        for (int i = writes(gen); i > 0; --i) {
            // For the same i the value differs from frame to frame (frame 10 with i = 3 gives 73),
            // so a value left over from another frame shows.
            s += fmt::format("set \"Puzzle_Counter{}\" int {}\n", counter(gen), frame * 7 + i);
            s += fmt::format("set \"Slot{}\" string \"{}\"\n", slot(gen) + 1, kSlotItems[item(gen)]);
        }
        // Eighths are exact in a binary float: frame 100 gives 3 / 8 = 0.375, with no rounding to
        // upset the comparison.
        s += fmt::format("set \"Harness_Volume\" float {}\n", float(frame % 97) / 8.0f);
        s += "frames 1\ndump keys\n";
    }
    return s;
}

FrameStates frameStates(const std::string& transcript) {
    FrameStates states;
    std::istringstream in(transcript);
    std::string line, listing;
    bool inDump = false;
    const std::string framePrefix = fmt::format("      \"{}\" int ", kFrameKey);
    std::optional<int> frame;
    // Files the listing under the frame seen in it, or under nullopt when it had no frame key.
    auto finish = [&] {
        if (inDump) states[frame].push_back(listing);
        inDump = false;
    };
    while (std::getline(in, line)) {
        if (line.rfind("      ", 0) == 0 && inDump) {
            listing += line + "\n";
            if (line.rfind(framePrefix, 0) == 0) frame = std::stoi(line.substr(framePrefix.size()));
            continue;
        }
        finish();
        // The command's own line: its number right-aligned, two spaces, the command.
        if (line.ends_with("  dump keys")) {
            inDump = true;
            listing.clear();
            frame.reset();
        }
    }
    // The last dump has no line after it to close it.
    finish();
    return states;
}

// Indent, quotes and line ends must stay the same as in the transcript, since one differing
// character makes the comparison fail.
std::string keyListing(const Store& store) {
    std::string out;
    for (const auto& [key, value] : store.entries())
        out += fmt::format("      \"{}\" {}\n", key, describe(value));
    return out;
}

bool matchesAFrame(const FrameStates& states, std::optional<int> frame, const std::string& keys) {
    if (!frame && keys.empty()) return true;
    const auto it = states.find(frame);
    return it != states.end() && std::find(it->second.begin(), it->second.end(), keys) != it->second.end();
}

} // namespace umbra
