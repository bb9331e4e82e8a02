#pragma once

#include "engine/core/Refs.h"

#include <string>
#include <string_view>

namespace umbra {

class FoundObjects;

// The hint "Target_Help" holds after a chapter entry: one space, so that the panel shows no hint.
inline constexpr std::string_view kNoHint = " ";

// The stored (display) forms of the two hints that the story setters write.
const std::string& wellHint();
const std::string& parkHint();

// Shows `hint` as the objective hint of the found-objects panel.
void showObjectiveHint(const ComponentRef<FoundObjects>& panel, std::string_view hint);

} // namespace umbra
