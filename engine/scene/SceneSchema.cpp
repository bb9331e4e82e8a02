/*
 * Builds the JSON Schema of scene files as one json tree. Small helpers give the schema of a field
 * kind, a class and an object entry; sceneSchema files them under $defs and links them by $ref,
 * which lets an object hold children of its own kind without the tree becoming endless. Classes,
 * fields and bindable methods are read from the registry during the call, so a class registered
 * later is absent from the result.
 */
#include "engine/scene/SceneSchema.h"

#include "engine/core/Registry.h"

#include <string>

namespace umbra {

using nlohmann::json;

namespace {

// nlohmann::json turns a braced list into an object when each item is a pair that starts with a
// string, which is what the doubled braces here and below rely on.
json defRef(const std::string& def) {
    return {{"$ref", "#/$defs/" + def}};
}

json numbers(int least, int most) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", least}, {"maxItems", most}};
}

// The schema of a single value; field() wraps it for arrays.
json one(const FieldType& t) {
    switch (t.kind) {
    case FieldKind::Int:
        return {{"type", "integer"}};
    case FieldKind::Float:
        return {{"type", "number"}};
    case FieldKind::Bool:
        return {{"type", "boolean"}};
    case FieldKind::String:
        return {{"type", "string"}};
    case FieldKind::Vec2:
    case FieldKind::Vec3:
        // Both vector kinds take two or three numbers, so [1, 2] is valid for a Vec3 and [1, 2, 3]
        // for a Vec2.
        return numbers(2, 3);
    case FieldKind::Color:
        // The fourth number may be left out.
        return numbers(3, 4);
    case FieldKind::Object:
    case FieldKind::Component:
        return {{"type", json::array({"string", "null"})}, {"description", "an object path"}};
    case FieldKind::BindingList:
        return {{"type", "array"}, {"items", defRef("binding")}};
    }
    // Reached only by a kind the switch does not list: the empty schema accepts anything, so such
    // a field is not flagged in an editor. Without a default case, compilers can warn about the
    // missing kind.
    return json::object();
}

json field(const FieldType& t) {
    if (!t.array) return one(t);
    return {{"type", "array"}, {"items", one(t)}};
}

// A component of the class: its "type", its fields, the keys its own loaders read, "enabled".
json component(const ClassInfo& info, bool setting) {
    // additionalProperties is false below, so a key that is not put in here is flagged. "comment"
    // has an empty schema and may hold any value.
    json properties = {
        {"type", {{"const", info.name}}}, {"enabled", {{"type", "boolean"}}}, {"comment", json::object()}};
    for (const FieldInfo& f : info.fields)
        properties[f.name] = field(f.type);
    // These come after the fields, so where a custom loader and a field share a name, the loader's
    // open description replaces the field's type.
    for (const auto& [name, loader] : info.custom)
        properties[name] = {{"description", "read by the component's own loader"}};
    json schema = {{"type", "object"},
                   {"properties", properties},
                   {"required", json::array({"type"})},
                   {"additionalProperties", false}};
    if (!setting && info.script) schema["description"] = "a game script";
    return schema;
}

// The names a binding's "call" may take, as "Class.Method". GameObject.SetActive is put in by
// hand, so the enum has at least one name even when no class has a bindable method.
json calls(const Registry& registry) {
    json names = json::array({"GameObject.SetActive"});
    for (const ClassInfo& info : registry.classes())
        for (const MethodInfo& m : info.methods)
            if (m.bindable) names.push_back(info.name + "." + m.name);
    return names;
}

// The keys of an object entry; an include's settings take the same but the name, and add components.
json objectKeys(bool included) {
    // "children" refers to "object" and not to "entry", so this schema accepts an include only in
    // the top-level "objects" list.
    json keys = {{"active", {{"type", "boolean"}}},
                 {"tag", {{"type", "string"}}},
                 {"layer", {{"type", "string"}}},
                 {"position", numbers(2, 3)},
                 {"scale", numbers(2, 3)},
                 {"rotation", {{"type", "number"}, {"description", "degrees"}}},
                 {"size", numbers(2, 3)},
                 {"survives", {{"type", "boolean"}}},
                 {"children", {{"type", "array"}, {"items", defRef("object")}}},
                 {"comment", json::object()}};
    if (included) {
        // An include can both adjust components through "components" and add new ones through
        // "addComponents"; a plain object only lists its own.
        keys["components"] = {{"type", "array"}, {"items", defRef("componentSetting")}};
        keys["addComponents"] = {{"type", "array"}, {"items", defRef("component")}};
    } else {
        keys["name"] = {{"type", "string"}};
        keys["components"] = {{"type", "array"}, {"items", defRef("component")}};
    }
    return keys;
}

} // namespace

json sceneSchema(const Registry& registry) {
    json defs = json::object();
    json components = json::array();
    json settings = json::array();
    for (const ClassInfo& info : registry.classes()) {
        // The "class." prefix keeps class names apart from the fixed definitions: a class called
        // "entry" becomes "class.entry" and does not overwrite "entry".
        defs["class." + info.name] = component(info, false);
        components.push_back(defRef("class." + info.name));
        settings.push_back(defRef("class." + info.name));
    }
    defs["component"] = {{"anyOf", components}};
    defs["componentSetting"] = {{"anyOf", settings}};
    defs["object"] = {{"type", "object"},
                      {"properties", objectKeys(false)},
                      {"required", json::array({"name"})},
                      {"additionalProperties", false}};
    defs["setting"] = {{"type", "object"}, {"properties", objectKeys(true)}, {"additionalProperties", false}};
    // An include takes the setting keys for the object it brings in, plus four of its own. "set"
    // maps names of the writer's choice to settings, so its keys are open while its values are
    // checked.
    json include = objectKeys(true);
    include["include"] = {{"type", "string"}, {"description", "a scene file, relative to this one"}};
    include["root"] = {{"type", "string"}};
    include["as"] = {{"type", "string"}};
    include["set"] = {{"type", "object"}, {"additionalProperties", defRef("setting")}};
    defs["include"] = {{"type", "object"},
                       {"properties", include},
                       {"required", json::array({"include"})},
                       {"additionalProperties", false}};
    // At most one branch can match: an include must have "include", which an object refuses, and
    // an object must have "name", which an include refuses.
    defs["entry"] = {{"anyOf", json::array({defRef("include"), defRef("object")})}};
    defs["binding"] = {{"type", "object"},
                       {"properties",
                        {{"target", {{"type", "string"}}},
                         {"call", {{"enum", calls(registry)}}},
                         {"arg", {{"type", json::array({"integer", "number", "string", "boolean"})}}}}},
                       {"required", json::array({"target", "call"})},
                       {"additionalProperties", false}};
    return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
            {"title", "Umbravale scene file"},
            {"type", "object"},
            {"properties",
             {{"objects", {{"type", "array"}, {"items", defRef("entry")}}}, {"comment", json::object()}}},
            {"required", json::array({"objects"})},
            {"additionalProperties", false},
            {"$defs", defs}};
}

} // namespace umbra
