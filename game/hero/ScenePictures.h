#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace umbra {

// Gives an object a picture: its interface image, or else its picture in the world. The scenes use
// both for the items, help pictures and books that the heroes swap.
void setPicture(GameObject& object, const std::string& picture);

} // namespace umbra
