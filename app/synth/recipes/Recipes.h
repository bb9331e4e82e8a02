#pragma once

#include "app/synth/Recipe.h"

#include <vector>

namespace umbra::synth {

// The sound book's chapters, one file each.
void addMusic(std::vector<Recipe>& book);        // music loops and stingers
void addAmbience(std::vector<Recipe>& book);     // the places' loops
void addBodySounds(std::vector<Recipe>& book);   // footsteps, breath, heartbeat, scream
void addObjectSounds(std::vector<Recipe>& book); // things handled: puzzles, found objects, UI
void addEventSounds(std::vector<Recipe>& book);  // what happens: sirens, saws, glass, crashes

} // namespace umbra::synth
