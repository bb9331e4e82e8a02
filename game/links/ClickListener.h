#pragma once

#include "engine/core/Refs.h"
#include "engine/ui/Widgets.h"

#include <string_view>

namespace umbra {

class Script;

// Adds one of the script's registered methods to the button's click list, as a scene binding to the
// script's own object would. A missing button is logged and nothing is added.
void listenToClick(Script& script, const ComponentRef<Button>& button, std::string_view method);

} // namespace umbra
