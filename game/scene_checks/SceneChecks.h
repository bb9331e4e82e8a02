#pragma once

#include "engine/scene/SceneLoader.h"

#include <memory>
#include <vector>

namespace umbra {

class GameObject;

// The game's checks of a loaded scene, beyond what each field's type says (`scenes --check` runs them on
// every scene of both build lists, through the loader, which places each problem at its file and line):
// - every trigger area (an object whose BoxCollider2D has isTrigger), active or not, carries a tag that
//   a script of the scene compares; "Untagged" and the hero's own body ("Player") are exempt;
// - the build index the scene keeps as data is the scene's own (`buildIndex`, or -1 when unknown): the
//   episode-two hero's Level_Number and the restoration's SceneInBuildNumber, which Continue and the
//   restoration's rules use to choose a scene; episode one's heroes keep a level number, which Continue
//   from the logo scene must take to this scene (from the scene between levels two and three, to the
//   next).
// An object whose BoxCollider2D has isTrigger: an area whose tag the scripts compare.
bool isTriggerArea(const GameObject& o);

void checkLoadedScene(const std::vector<std::shared_ptr<GameObject>>& objects, int buildIndex,
                      SceneProblems& problems);

} // namespace umbra
