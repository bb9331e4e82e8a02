/*
 * Gathers the recipes of every group into one list on first use, finds them by binary search, and
 * renders one by letting it draw on a canvas that is then finished with its room and peak. Both
 * the duplicate check and the search rely on the sort by name.
 */
#include "app/synth/SoundBook.h"

#include "app/synth/recipes/Recipes.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace umbra::synth {

namespace {

std::vector<Recipe> collect() {
    std::vector<Recipe> all;
    addMusic(all);
    addAmbience(all);
    addBodySounds(all);
    addObjectSounds(all);
    addEventSounds(all);
    std::sort(all.begin(), all.end(), [](const Recipe& a, const Recipe& b) { return a.name < b.name; });
    if (std::adjacent_find(all.begin(), all.end(),
                           [](const Recipe& a, const Recipe& b) { return a.name == b.name; }) != all.end())
        throw std::logic_error("two sound recipes share a name");
    return all;
}

// Each sound's own noise: seeded by its name, so adding a recipe changes no other sound.
std::uint64_t seedOf(std::string_view name) {
    // 64-bit FNV-1a rather than std::hash, whose values may differ between libraries and would
    // change the noise.
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name)
        h = (h ^ std::uint8_t(c)) * 1099511628211ull;
    return h;
}

} // namespace

const std::vector<Recipe>& soundBook() {
    // Built once even when threads race here; findSound returns pointers into it, so it must stay
    // unchanged.
    static const std::vector<Recipe> book = collect();
    return book;
}

const Recipe* findSound(std::string_view name) {
    const auto& book = soundBook();
    auto it = std::lower_bound(book.begin(), book.end(), name,
                               [](const Recipe& r, std::string_view n) { return r.name < n; });
    return it != book.end() && it->name == name ? &*it : nullptr;
}

Wave render(const Recipe& recipe, const std::atomic<bool>* cancel) {
    Canvas canvas(recipe.seconds, recipe.loop, seedOf(recipe.name), Wave::kRate, cancel);
    recipe.draw(canvas);
    if (cancel && cancel->load()) return {};
    return canvas.finish(recipe.room, recipe.peak);
}

} // namespace umbra::synth
