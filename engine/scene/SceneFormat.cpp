/*
 * Rewrites the text of a scene file in one layout. readSceneText gives a tree of values with their
 * raw text and comments; Writer walks it and appends to one string. roleOf tells from a value's
 * parent and key whether it must open into lines or may stay on one, and oneLine offers the short
 * form, which Writer takes when it fits.
 */
#include "engine/scene/SceneFormat.h"

#include "engine/scene/SceneText.h"

#include <fmt/format.h>
#include <optional>
#include <vector>

namespace umbra {

namespace {

using Value = SceneTextValue;
using Entry = SceneTextEntry;

// Columns a text takes: UTF-8 continuation bytes take none.
int width(std::string_view s) {
    // In "é" (bytes C3 A9) the second byte is skipped, so it counts 1.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Comments at any depth count, because a // comment folded into one line would swallow the text
// after it.
bool hasComments(const Value& v) {
    if (!v.tail.empty()) return true;
    for (const Entry& e : v.entries)
        if (!e.comments.empty() || !e.trailing.empty() || hasComments(e.value)) return true;
    return false;
}

// How a container is laid out, from where it stands in a scene.
enum class Role { Free, Expanded, GameObject, ComponentList };

// Keys are compared with their quotes, since the tree keeps them as written.
bool holdsGameObjects(const std::string& key) {
    return key == "\"objects\"" || key == "\"children\"" || key == "\"set\"";
}

// The role of an entry of a container of the given role and key ("" for the document).
Role roleOf(const Entry& e, Role container, const std::string& containerKey) {
    // Roles pass down from the document: "objects" becomes Expanded, its entries GameObject, their
    // "components" a ComponentList and each component Free. Below Free everything stays Free, so a
    // key named "children" inside a component gets no special layout.
    if (e.value.kind == Value::Kind::Scalar || container == Role::Free || container == Role::ComponentList)
        return Role::Free;
    if (container == Role::Expanded && holdsGameObjects(containerKey))
        return e.value.kind == Value::Kind::Object ? Role::GameObject : Role::Free;
    if (holdsGameObjects(e.key)) return Role::Expanded;
    if (e.key == "\"components\"") return Role::ComponentList;
    return Role::Free;
}

std::optional<std::string> oneLine(const Value& v) {
    if (v.kind == Value::Kind::Scalar) return v.text;
    if (hasComments(v)) return std::nullopt;
    bool object = v.kind == Value::Kind::Object;
    std::string out(1, object ? '{' : '[');
    for (std::size_t i = 0; i < v.entries.size(); ++i) {
        const Entry& e = v.entries[i];
        if (i) out += ", ";
        if (object) out += e.key + ": ";
        // The check above covered all depths, so the nested call has a value to dereference.
        out += *oneLine(e.value);
    }
    out += object ? '}' : ']';
    return out;
}

class Writer {
public:
    std::string out;

    void line(int indent, std::string_view text) {
        out.append(std::size_t(indent) * 2, ' ');
        out += text;
        out += '\n';
    }

    // Writes `prefix` and the value from column indent*2, then `suffix` (a comma and a trailing comment).
    void value(const Value& v, Role role, const std::string& key, int indent, const std::string& prefix,
               const std::string& suffix) {
        // An empty container with a comment in its tail has no one-line form and still opens
        // below. For the fit, indent 3 uses 6 columns, leaving 104 of the 110 for prefix, value
        // and suffix.
        bool small = v.kind == Value::Kind::Scalar || v.entries.empty();
        if (small || role == Role::Free) {
            if (auto one = oneLine(v);
                one &&
                (small || indent * 2 + width(prefix) + width(*one) + width(suffix) <= kSceneLineWidth)) {
                line(indent, prefix + *one + suffix);
                return;
            }
        }
        bool object = v.kind == Value::Kind::Object;
        line(indent, prefix + (object ? "{" : "["));
        for (std::size_t i = 0; i < v.entries.size(); ++i) {
            const Entry& e = v.entries[i];
            if (e.blankBefore) out += '\n';
            for (const std::string& c : e.comments)
                line(indent + 1, c);
            std::string end = i + 1 < v.entries.size() ? "," : "";
            if (!e.trailing.empty()) end += " " + e.trailing;
            value(e.value, roleOf(e, role, key), e.key, indent + 1, object ? e.key + ": " : std::string(),
                  end);
        }
        if (v.tailBlank) out += '\n';
        for (const std::string& c : v.tail)
            line(indent + 1, c);
        line(indent, std::string(object ? "}" : "]") + suffix);
    }
};

} // namespace

std::string formatSceneText(std::string_view text, std::string_view fileName) {
    SceneText doc = readSceneText(text, fileName);
    Writer w;
    for (const std::string& c : doc.head)
        w.line(0, c);
    w.value(doc.root, Role::Expanded, "", 0, "", "");
    for (const std::string& c : doc.foot)
        w.line(0, c);
    return std::move(w.out);
}

} // namespace umbra
