/*
 * Checks the schema built from the game's script registry in two ways: the shipped scene files
 * must satisfy it, and small faulty scenes must be refused with an exact message. SchemaCheck does
 * the judging: problem() starts check() at "$", and check() calls itself for members and items
 * while extending the path. Alternatives go through anyOf(), which asks meant() for the intended
 * one before trying them all. The first problem found ends the walk and is returned as it is; an
 * empty string means the value is valid.
 */
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneSchema.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace umbra::test {

namespace {

using nlohmann::json;

// The part of JSON Schema that the scene schema uses: type, const, enum, properties, required,
// additionalProperties, items, minItems, maxItems, anyOf and $ref into "#/$defs/". Among alternatives
// of components it follows the one of the value's "type", so that a problem names the field.
class SchemaCheck {
public:
    explicit SchemaCheck(json schema) : root_(std::move(schema)) {}
    // The first problem of `value`, as "where: what", or an empty string.
    std::string problem(const json& value) const { return check(root_, value, "$"); }

private:
    // Follows references until a schema without "$ref" is reached; keywords beside a "$ref" are
    // ignored. The result refers into root_, so it stays valid as long as the checker. An
    // undefined name makes at() throw, which fails the test.
    const json& resolve(const json& s) const {
        if (!s.contains("$ref")) return s;
        std::string name = s["$ref"].get<std::string>().substr(std::string("#/$defs/").size());
        return resolve(root_["$defs"].at(name));
    }

    // A list of types accepts a value that fits one of them. "integer" goes by how the number was
    // parsed, so 1 passes and 1.5 does not, while "number" takes both.
    static bool typeOk(const json& type, const json& v) {
        if (type.is_array()) {
            for (const auto& t : type)
                if (typeOk(t, v)) return true;
            return false;
        }
        const std::string t = type.get<std::string>();
        return (t == "integer" && v.is_number_integer()) || (t == "number" && v.is_number()) ||
               (t == "string" && v.is_string()) || (t == "boolean" && v.is_boolean()) ||
               (t == "array" && v.is_array()) || (t == "object" && v.is_object()) ||
               (t == "null" && v.is_null());
    }

    // The alternative a value means, when it says: a component by its "type", an entry by the keys an
    // alternative requires ("name" for an object, "include" for an include).
    const json* meant(const json& alternatives, const json& v) const {
        if (!v.is_object()) return nullptr;
        for (const auto& a : alternatives) {
            const json& s = resolve(a);
            // value() returns a copy, which this reference keeps alive for the loop pass. The
            // pointer returned below is to s, inside root_, and not to this copy.
            const json& properties = s.value("properties", json::object());
            if (properties.contains("type") && properties["type"].contains("const")) {
                // An alternative with a fixed "type" is chosen by that alone. On a mismatch it is
                // skipped, so its required keys cannot select it by accident.
                if (v.contains("type") && v["type"] == properties["type"]["const"]) return &s;
                continue;
            }
            // An alternative that requires nothing says nothing about the value's meaning, so it
            // is not chosen here.
            bool hasAll = s.contains("required");
            for (const auto& key : s.value("required", json::array()))
                hasAll = hasAll && v.contains(key.get<std::string>());
            // The first match wins, so order matters when a value fits two alternatives. An entry
            // with both "include" and "name" is expected to count as an include, with "name" as
            // its unknown key.
            if (hasAll) return &s;
        }
        return nullptr;
    }

    // Once an alternative is chosen, only its own problem is reported. A Sprite with "sortingOrdr"
    // therefore gives the path of that key, while the type "Sprit" selects nothing, fails every
    // alternative and ends as "no kind".
    std::string anyOf(const json& alternatives, const json& v, const std::string& at) const {
        if (const json* s = meant(alternatives, v)) return check(*s, v, at);
        for (const auto& a : alternatives)
            if (check(a, v, at).empty()) return {};
        if (v.is_object() && v.contains("type")) return at + ": no kind " + v["type"].dump();
        return at + ": matches none of its kinds";
    }

    std::string check(const json& schemaOrRef, const json& v, const std::string& at) const {
        const json& s = resolve(schemaOrRef);
        if (s.contains("type") && !typeOk(s["type"], v)) return at + ": expected " + s["type"].dump();
        if (s.contains("const") && v != s["const"]) return at + ": expected " + s["const"].dump();
        if (s.contains("enum") && std::find(s["enum"].begin(), s["enum"].end(), v) == s["enum"].end())
            return at + ": " + v.dump() + " is none of the choices";
        // Returns at once, so "type", "const" and "enum" beside an "anyOf" count, but "properties"
        // and "items" beside it are not looked at.
        if (s.contains("anyOf")) return anyOf(s["anyOf"], v, at);
        if (v.is_object()) {
            for (const auto& key : s.value("required", json::array()))
                if (!v.contains(key.get<std::string>())) return at + ": needs " + key.dump();
            // Members come in the sorted order of their keys, not in file order, which decides
            // which of several problems is reported. Missing required keys come before all of
            // them.
            for (const auto& [key, item] : v.items()) {
                std::string where = at + "." + key;
                if (s.contains("properties") && s["properties"].contains(key)) {
                    if (std::string p = check(s["properties"][key], item, where); !p.empty()) return p;
                } else if (s.contains("additionalProperties")) {
                    // Reached only for keys not listed in "properties". False refuses the key, a
                    // schema checks its value, and true or no such keyword lets it pass.
                    const json& extra = s["additionalProperties"];
                    if (extra.is_boolean() && !extra.get<bool>()) return where + ": not a known key";
                    if (extra.is_object())
                        if (std::string p = check(extra, item, where); !p.empty()) return p;
                }
            }
        }
        if (v.is_array()) {
            // The length is judged before the items, so "position": [0] is reported as too few at
            // the list itself, without an index.
            if (s.contains("minItems") && v.size() < s["minItems"].get<std::size_t>())
                return at + ": too few";
            if (s.contains("maxItems") && v.size() > s["maxItems"].get<std::size_t>())
                return at + ": too many";
            if (s.contains("items"))
                for (std::size_t i = 0; i < v.size(); ++i)
                    if (std::string p = check(s["items"], v[i], at + "[" + std::to_string(i) + "]");
                        !p.empty())
                        return p;
        }
        return {};
    }

    // Must outlive the references and pointers that resolve() and meant() hand out.
    json root_;
};

json readScene(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream buf;
    buf << in.rdbuf();
    return json::parse(buf.str(), nullptr, true, true);
}

} // namespace

TEST(SceneSchema, EveryShippedSceneFileFollowsIt) {
    SchemaCheck schema(sceneSchema(gameRegistry()));
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(scenesRoot())) {
        // build.json is a build list, with an episode and scene entries, so the scene schema does
        // not apply to it.
        if (e.path().extension() != ".json" || e.path().filename() == "build.json") continue;
        SCOPED_TRACE(e.path().string());
        EXPECT_EQ(schema.problem(readScene(e.path())), "");
        ++files;
    }
    EXPECT_GT(files, 50);
}

// What the loader refuses by type or name, the schema refuses at the same place.
TEST(SceneSchema, RefusesWhatTheLoaderRefusesByTypeOrName) {
    SchemaCheck schema(sceneSchema(gameRegistry()));
    struct Case {
        const char* scene;
        const char* problem;
    };
    // An empty problem marks a scene that must be accepted. Those rows show that the neighbouring
    // refusals come from the one changed key or value.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "sortingOrder": 1}]}]})", ""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "sortingOrder": 1.5}]}]})",
         R"($.objects[0].components[0].sortingOrder: expected "integer")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "sortingOrdr": 1}]}]})",
         "$.objects[0].components[0].sortingOrdr: not a known key"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Sprit"}]}]})",
         R"($.objects[0].components[0]: no kind "Sprit")"},
        {R"({"objects": [{"name": "A", "positon": [0, 0]}]})", "$.objects[0].positon: not a known key"},
        {R"({"objects": [{"name": "A", "position": [0]}]})", "$.objects[0].position: too few"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "/A", "call": "Menu.Nope"}]}]}]})",
         R"($.objects[0].components[0].onClick[0].call: "Menu.Nope" is none of the choices)"},
        {R"({"objects": [{"include": "prefabs/hero.json", "root": "Hero", "components": [{"type": "DarvikCharacter_Part2", "Level_Number": 17}]}]})",
         ""},
        {R"({"objects": [{"include": "prefabs/hero.json", "name": "Hero"}]})",
         "$.objects[0].name: not a known key"},
        {R"({"objects": [{"include": "prefabs/hero.json", "set": {"Sounds": {"components": [{"type": "AudioSource", "loop": 1}]}}}]})",
         R"($.objects[0].set.Sounds.components[0].loop: expected "boolean")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(schema.problem(json::parse(c.scene)), c.problem);
    }
}

} // namespace umbra::test
