#pragma once

#include <string>
#include <string_view>

namespace umbra {

// The one layout of scene files, so that a review shows what changed and not how it was typed.
//
// Every game object (an entry of "objects" or "children", or a "set" entry of an include) is a block
// with a key a line; "components" holds a component a line; any other object or list stands on one line
// when it fits in kSceneLineWidth columns and holds no comment, else it opens into one entry a line.
// Indents are two spaces. Comments, one blank line between entries where the file had any, and the
// text of every string and number are kept as written, so a formatted file loads exactly as before.
// Throws SceneError naming the file and line when the text is not JSON with comments.
std::string formatSceneText(std::string_view text, std::string_view fileName);

inline constexpr int kSceneLineWidth = 110;

} // namespace umbra
