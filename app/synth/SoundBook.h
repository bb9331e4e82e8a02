#pragma once

#include "app/synth/Recipe.h"
#include "app/synth/Wave.h"

#include <atomic>
#include <string_view>
#include <vector>

namespace umbra::synth {

// Every sound of the game, by name (music, ambience, effects), sorted by name.
const std::vector<Recipe>& soundBook();
// The recipe of a clip name, or null.
const Recipe* findSound(std::string_view name);
// Renders a recipe; the same recipe gives the same samples on every call. Once `*cancel` is set the
// render stops early and returns an empty wave.
Wave render(const Recipe& recipe, const std::atomic<bool>* cancel = nullptr);

} // namespace umbra::synth
