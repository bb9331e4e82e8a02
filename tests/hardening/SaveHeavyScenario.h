#pragma once

// The crash harness's scenario: what it plays, and which store contents it accepts after a kill.

#include "engine/store/Store.h"

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// Written before every frame with the frame's number, so a store tells which frame it holds.
inline constexpr std::string_view kFrameKey = "Harness_Frame";

// A scenario on the chapter fixtures in `scenes` that writes many keys every frame: puzzle counters,
// inventory slots, a float, and every few frames a relaunch into a chapter chosen from the menu, so that
// the game's own entry save runs too. After each frame (and before each relaunch, whose quit commits)
// it dumps the keys.
std::string saveHeavyScenario(const std::filesystem::path& scenes, std::mt19937& gen);

// The key listings of the scenario's transcript, by the frame key they hold (absent: nothing yet).
using FrameStates = std::map<std::optional<int>, std::vector<std::string>>;
FrameStates frameStates(const std::string& transcript);

// A store's keys as a transcript's `dump keys` lists them.
std::string keyListing(const Store& store);

// True when `keys` is one of the listings for `frame`; an absent frame key also accepts an empty store.
bool matchesAFrame(const FrameStates& states, std::optional<int> frame, const std::string& keys);

} // namespace umbra
