#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace umbra {

struct SceneTextEntry;

// A scene file's JSON as written, for tools that keep its comments and layout or report its lines:
// scalars keep their source text, containers their entries and comments.
struct SceneTextValue {
    enum class Kind { Scalar, Object, Array };
    Kind kind = Kind::Scalar;
    std::string text;
    std::vector<SceneTextEntry> entries;
    std::vector<std::string> tail; // comments after the last entry
    bool tailBlank = false;
    int line = 0; // where the value starts, from 1
};

struct SceneTextEntry {
    std::string key; // with its quotes; empty in a list
    SceneTextValue value;
    std::vector<std::string> comments; // on the lines before the entry
    std::string trailing;              // a comment on the entry's own line, after it
    bool blankBefore = false;
};

struct SceneText {
    std::vector<std::string> head; // comments before the document
    SceneTextValue root;
    std::vector<std::string> foot; // and after it
};

// Reads JSON with // and /* */ comments. Throws SceneError with the file, line and column of text
// that is not JSON.
SceneText readSceneText(std::string_view text, std::string_view fileName);

// "LINE:COLUMN" (both from 1) of a byte offset into a file's text.
std::string lineColumn(std::string_view text, std::size_t byte);

// The line of each value of `parsed`, the document that nlohmann::json read from the same text.
using SceneLines = std::unordered_map<const nlohmann::json*, int>;
SceneLines sceneLines(const SceneText& text, const nlohmann::json& parsed);

} // namespace umbra
