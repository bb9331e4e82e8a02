/*
 * Turns scene JSON into game objects in two passes. Loader first walks the entries, following
 * includes, and builds objects and components while noting object paths; references are queued by
 * resolve and run only once every object is there, after which components are validated. file_,
 * at_, current_ and assigning_ hold the position being read, and fail turns the first three into a
 * message with file and line. Loading stops at the first problem, while checking collects them:
 * fail throws Skipped and the nearest goOn catches it. Pointers into the parsed documents are kept
 * throughout, so the documents live as long as the Loader.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/CallResolver.h"
#include "engine/core/Game.h"
#include "engine/core/Registry.h"
#include "engine/platform/DataFile.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneNumbers.h"
#include "engine/scene/SceneText.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace umbra {

using nlohmann::json;

namespace {

const char* kindName(FieldKind k) {
    switch (k) {
    case FieldKind::Int:
        return "an integer";
    case FieldKind::Float:
        return "a number";
    case FieldKind::Bool:
        return "true or false";
    case FieldKind::String:
        return "a string";
    case FieldKind::Vec2:
        return "[x, y]";
    case FieldKind::Vec3:
        return "[x, y, z]";
    case FieldKind::Color:
        return "[r, g, b] or [r, g, b, a]";
    case FieldKind::Object:
        return "an object path or null";
    case FieldKind::Component:
        return "an object path or null";
    case FieldKind::BindingList:
        return "a list of bindings";
    }
    return "?";
}

// The last two arguments of parse turn exceptions on and let comments pass, as scene files may
// hold them.
json parseJson(std::string_view text, std::string_view fileName) {
    try {
        return json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& e) {
        // The library counts bytes from 1, so 1 is taken off to get an offset from 0: byte 1
        // becomes 0. A byte of 0 is kept, since subtracting would wrap around to a huge unsigned
        // value.
        throw SceneError(
            fmt::format("{}:{}: {}", fileName, lineColumn(text, e.byte == 0 ? 0 : e.byte - 1), e.what()));
    } catch (const json::exception& e) {
        // A number too large for a double is refused by the parser, but not as a syntax error.
        throw SceneError(fmt::format("{}: {}", fileName, e.what()));
    }
}

std::string readFile(const std::filesystem::path& file) {
    try {
        return readDataFile(file);
    } catch (const DataFileError& e) {
        throw SceneError(e.what());
    }
}

// A file of the scene, read once however often it is included; its lines are indexed only when an
// error needs one.
struct Doc {
    // Kept after parsing, because where() reads it again to find line numbers.
    std::string text;
    json root;
    std::optional<SceneLines> lines;
};

// Thrown past a problem that has been noted, when the loader goes on to find the next one.
struct Skipped {};

} // namespace

class SceneLoader::Loader final : public LoadContext {
public:
    Loader(const Registry& registry, Game& game, std::string file, std::string text, bool collect)
        : registry_(registry), game_(game), file_(std::move(file)), collect_(collect) {
        Doc& doc = docs_[file_];
        doc.root = parseJson(text, file_);
        // The text is moved only after parseJson has read it.
        doc.text = std::move(text);
    }

    // Every problem noted on the way, when the loader goes on past them.
    std::vector<std::string> problems;

    // Building comes first, then the include name check, then references, then validators; each
    // stage needs what the one before completed. Objects come out in build order, a parent before
    // its children. The list is given away, so this may be called once.
    std::vector<std::shared_ptr<GameObject>> run() {
        const json& root = docs_[file_].root;
        at_ = &root;
        // Thrown directly and not through fail, so even a collecting loader stops here: without
        // the list there is nothing to go on with.
        if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
            throw SceneError(fmt::format("{}: expected an object with an \"objects\" array", file_));
        for (const auto& key : root.items())
            if (key.key() != "objects" && key.key() != "comment")
                throw SceneError(fmt::format("{}: unknown top-level key \"{}\"", file_, key.key()));
        buildRoots(root["objects"], 0);
        checkIncludedNames();
        // The position at which each reference was read is put back, so a failure names that
        // place. A path must lead to exactly one object. The use callback must not call resolve,
        // which would append to the list this loop walks.
        for (auto& d : deferred_) {
            current_ = d.owner;
            file_ = d.file;
            at_ = d.at;
            goOn([&] {
                auto it = paths_.find(d.path);
                if (it == paths_.end()) fail(d.field, fmt::format("no object at \"{}\"", d.path));
                if (it->second.size() > 1)
                    fail(d.field, fmt::format("more than one object at \"{}\"", d.path));
                d.use(*it->second.front());
            });
        }
        // Validators run last so that they see resolved references and the values an including
        // scene has set. There is one entry per component created, so a component set twice is
        // still checked once.
        for (const Placed& p : components_) {
            current_ = &p.component->gameObject();
            file_ = p.file;
            at_ = p.at;
            const ClassInfo* info = p.component->classInfo();
            if (info && info->validate)
                goOn([&] {
                    if (std::string problem = info->validate(*p.component); !problem.empty())
                        fail(info->name, problem);
                });
        }
        return std::move(staged_);
    }

    // Where a scene file set a key of an object or a field of a component: its file and line.
    std::string placeOf(const void* owner, const std::string& key) {
        // keys_ is filled only by a collecting loader. An empty result means that no file set this
        // key, for example when a default value is at fault.
        auto it = keys_.find({owner, key});
        if (it == keys_.end()) return {};
        return where(it->second.file, it->second.at);
    }

    // Root entries are objects, or includes of another file's roots (a panel many scenes share),
    // relative to the including file.
    void buildRoots(const json& objects, int depth) {
        for (const auto& o : objects) {
            at_ = &o;
            goOn([&] {
                if (o.is_object() && o.contains("include"))
                    include(o, depth);
                else
                    build(o, nullptr);
            });
        }
    }

    // {"include": "file.json"} places every root of the file under its own name. "root" takes only the
    // root of that name (the file's other roots stand in for what an including scene provides, so paths
    // to them are looked up in the including scene), "as" renames the single or taken root and every
    // path of the file into it; the entry's other keys set or add to the root as an object entry would,
    // and "set" does so for objects inside it, by their paths below the root.
    void include(const json& o, int depth) {
        if (!o["include"].is_string()) fail("include", "expected a file name");
        // Each nested include is one level deeper, so a file that includes itself ends in this
        // error instead of recursing without end.
        if (depth >= kMaxIncludeDepth) fail("include", "files include each other too deeply");
        std::string only = optionalName(o, "root");
        std::string as = optionalName(o, "as");
        std::filesystem::path file =
            std::filesystem::path(file_).parent_path() / o["include"].get<std::string>();
        // Stays valid while nested includes add documents, because a std::map does not move its
        // elements.
        const json& included = document(file);
        if (!included.is_object() || !included.contains("objects") || !included["objects"].is_array())
            fail("include", fmt::format("{}: expected an object with an \"objects\" array", file.string()));
        const json& roots = included["objects"];
        // Renaming, picking or overriding needs one definite root, so pickRoot must settle on it;
        // a plain include takes all roots as they are.
        bool shaped = !only.empty() || !as.empty() || hasOverrides(o);
        const json* picked = shaped ? pickRoot(roots, only, file.string()) : nullptr;

        std::string includer = file_;
        // Objects staged from this index on belong to the include; those without a parent are its
        // roots.
        std::size_t first = staged_.size();
        file_ = file.string();
        GameObject* root = nullptr;
        if (picked) {
            std::string name = (*picked)["name"].get<std::string>();
            // While the frame is on the stack, resolve rewrites the file's own paths: with Panel
            // taken as Pause, a reference to "/Panel/Title" is queued as "/Pause/Title". It is
            // popped before shape, whose paths are already in the including scene's names.
            frames_.push_back({name, as.empty() ? name : as});
            root = build(*picked, nullptr, as);
            frames_.pop_back();
        } else {
            buildRoots(roots, depth + 1);
        }
        for (std::size_t i = first; i < staged_.size(); ++i)
            if (!staged_[i]->parent_) includedRoots_.push_back({staged_[i].get(), includer, file_, &o});
        // Back to the including file before shape, so that errors in its settings and references
        // point to the entry there.
        file_ = includer;
        at_ = &o;
        if (root) shape(*root, o);
    }

    void resolve(std::string path, std::string field, std::function<void(GameObject&)> use) override {
        // The path is renamed now, since frames_ is empty again by the time the queue is run. The
        // owner, file and position go along for the message of a failure.
        deferred_.push_back(
            {current_, file_, renamed(std::move(path)), std::move(field), std::move(use), assigning_, at_});
    }

    [[noreturn]] void fail(std::string_view field, std::string_view what) override {
        // current_ is null outside any object, and the message then says "scene". A full one reads
        // like a.json:12: object "/Door", tag: expected a string.
        std::string object = current_ ? fmt::format("object \"{}\"", current_->path()) : std::string("scene");
        std::string message = field.empty()
                                  ? fmt::format("{}: {}: {}", where(file_, at_), object, what)
                                  : fmt::format("{}: {}, {}: {}", where(file_, at_), object, field, what);
        // A plain load ends with the first problem. A collecting one notes it and unwinds with
        // Skipped to the nearest goOn, so in both cases the caller's code after fail never runs.
        if (!collect_) throw SceneError(message);
        problems.push_back(std::move(message));
        throw Skipped{};
    }

    // Runs one step; when the loader goes on past problems, a problem ends only that step.
    template <class Step> void goOn(Step&& step) {
        if (!collect_) return step();
        // A throw skips the restoring that build, include and shape do at their ends, so the
        // position is saved here and put back by hand. Without it, later messages would name the
        // wrong object or file, and a leftover frame would rename unrelated paths.
        GameObject* object = current_;
        std::string file = file_;
        std::size_t frames = frames_.size();
        try {
            step();
        } catch (const Skipped&) {
            current_ = object;
            file_ = std::move(file);
            frames_.resize(frames);
        } catch (const SceneError& e) {
            problems.push_back(e.what());
            current_ = object;
            file_ = std::move(file);
            frames_.resize(frames);
        } catch (const json::exception& e) {
            // The JSON library's messages do not know the file, so the current place is put in
            // front.
            problems.push_back(fmt::format("{}: {}", where(file_, at_), e.what()));
            current_ = object;
            file_ = std::move(file);
            frames_.resize(frames);
        }
    }

private:
    struct Deferred {
        GameObject* owner;
        std::string file;
        std::string path;
        std::string field;
        std::function<void(GameObject&)> use;
        const void* slot; // the field whose value waits for the object
        const json* at;
    };

    // Where a component's entry or a key's value stands: the file and the value in its document.
    struct Placed {
        Component* component;
        std::string file;
        const json* at;
    };
    struct Place {
        std::string file;
        const json* at;
    };

    // A file as "file:line", or the file alone when the line is not known.
    std::string where(const std::string& file, const json* at) {
        // Lines are looked up by the address of the JSON value, so at must point into the document
        // stored under this very file name.
        auto doc = docs_.find(file);
        if (doc == docs_.end() || !at) return file;
        if (!doc->second.lines) {
            try {
                doc->second.lines = sceneLines(readSceneText(doc->second.text, file), doc->second.root);
            } catch (const SceneError&) {
                // An empty index is stored so that the failed attempt is not repeated; messages
                // then give the file alone.
                doc->second.lines = SceneLines{};
            }
        }
        auto line = doc->second.lines->find(at);
        return line == doc->second.lines->end() ? file : fmt::format("{}:{}", file, line->second);
    }

    const json& document(const std::filesystem::path& path) {
        std::string name = path.string();
        auto found = docs_.find(name);
        if (found != docs_.end()) return found->second.root;
        // Read and parsed before docs_ gets its entry, so a file that fails leaves no empty
        // document for the next include to find.
        std::string text = readFile(path);
        json root = parseJson(text, name);
        Doc& doc = docs_[name];
        doc.text = std::move(text);
        doc.root = std::move(root);
        return doc.root;
    }

    // Remembers where a key was set, for the game's checks of a loaded scene (checking only).
    void note(const void* owner, const std::string& key) {
        // A later setting overwrites an earlier one, so the place recorded is the including
        // scene's when it replaces an included value.
        if (collect_) keys_[{owner, key}] = {file_, at_};
    }

    // While an included root is built under another name, the file's paths into it follow the name.
    struct Rename {
        std::string from;
        std::string to;
    };

    // includer and at mark the include entry, which is where a name clash is reported, while file
    // tells which file brought the name.
    struct IncludedRoot {
        GameObject* object;
        std::string includer;
        std::string file;
        const json* at;
    };

    static bool isIncludeKey(const std::string& key) {
        return key == "include" || key == "root" || key == "as" || key == "comment";
    }

    // "set" is not an include key, so it counts as an override and makes the include pick a single
    // root.
    static bool hasOverrides(const json& o) {
        for (const auto& [key, _] : o.items())
            if (!isIncludeKey(key)) return true;
        return false;
    }

    // An empty result means the key is absent, since an empty string in the file is refused. A
    // slash is refused too, as it separates the names in an object path.
    std::string optionalName(const json& o, const char* key) {
        if (!o.contains(key)) return {};
        const json& v = o[key];
        if (!v.is_string() || v.get<std::string>().empty() ||
            v.get<std::string>().find('/') != std::string::npos)
            fail(fmt::format("include.{}", key), "expected an object name");
        return v.get<std::string>();
    }

    // Returns a root of the document whose "name" is a string in either branch; include reads it
    // without checking again. Without a wanted name the file must hold exactly one entry, and that
    // entry may not be an include itself.
    const json* pickRoot(const json& roots, const std::string& only, const std::string& file) {
        if (only.empty()) {
            if (roots.size() != 1 || !roots[0].is_object() || roots[0].contains("include"))
                fail("include.as",
                     fmt::format(
                         "{} has {} root entries; renaming or setting needs one, or \"root\" to name it",
                         file, roots.size()));
            if (!roots[0].contains("name") || !roots[0]["name"].is_string())
                fail("include.as", fmt::format("{}: its root has no name", file));
            return &roots[0];
        }
        const json* found = nullptr;
        // The search goes on after a match, because a second root of the name would make the
        // choice ambiguous.
        for (const auto& r : roots)
            if (r.is_object() && r.contains("name") && r["name"] == only) {
                if (found) fail("include.root", fmt::format("{} has more than one root \"{}\"", file, only));
                found = &r;
            }
        if (!found) fail("include.root", fmt::format("{} has no root \"{}\"", file, only));
        return found;
    }

    std::string renamed(std::string path) const {
        // The innermost frame is applied first. A prefix counts only when the path ends there or
        // goes on with a slash: from Panel to Pause, "/Panel" becomes "/Pause", while "/Panel2"
        // stays.
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
            std::string prefix = "/" + it->from;
            if (path.compare(0, prefix.size(), prefix) == 0 &&
                (path.size() == prefix.size() || path[prefix.size()] == '/'))
                path = "/" + it->to + path.substr(prefix.size());
        }
        return path;
    }

    // The including scene's settings for an included root and the objects below it, written in the
    // including scene's names.
    void shape(GameObject& root, const json& o) {
        GameObject* saved = current_;
        current_ = &root;
        // The entry's own keys go first, so that "set" can reach children this entry has just
        // added.
        amend(root, o, true);
        if (o.contains("set")) {
            if (!o["set"].is_object())
                fail("include.set", "expected {\"path below the root\": {object keys}}");
            for (const auto& item : o["set"].items()) {
                const std::string& below = item.key();
                const json& entry = item.value();
                // Under a root placed as "/Pause", the key "Title/Icon" leads to
                // "/Pause/Title/Icon".
                std::string path = root.path() + "/" + below;
                auto it = paths_.find(path);
                current_ = &root;
                at_ = &entry;
                if (it == paths_.end())
                    fail(fmt::format("set.{}", below), fmt::format("no object at \"{}\"", path));
                if (it->second.size() > 1)
                    fail(fmt::format("set.{}", below), fmt::format("more than one object at \"{}\"", path));
                if (!entry.is_object()) fail(fmt::format("set.{}", below), "expected object keys");
                current_ = it->second.front();
                goOn([&] { amend(*current_, entry); });
            }
        }
        current_ = saved;
    }

    // Object keys replace the included values, "components" sets fields of the object's component of
    // each type, and "children" adds children.
    void amend(GameObject& obj, const json& j, bool includeEntry = false) {
        for (const auto& item : j.items()) {
            // Named references, not a structured binding: clang before 16 cannot capture those.
            const std::string& key = item.key();
            const json& v = item.value();
            // For the include entry itself its control keys are passed over here; in a "set" entry
            // they reach objectKey and are refused as unknown.
            if (key == "comment" || (includeEntry && (isIncludeKey(key) || key == "set"))) continue;
            at_ = &v;
            GameObject* saved = current_;
            goOn([&] { amendKey(obj, key, v); });
            current_ = saved;
        }
    }

    void amendKey(GameObject& obj, const std::string& key, const json& v) {
        {
            // paths_ already lists the object under its name, and renaming it here would leave
            // that entry stale.
            if (key == "name") {
                fail(key, "an included object keeps its name; \"as\" renames the included root");
            } else if (key == "children") {
                if (!v.is_array()) fail(key, "expected a list");
                for (const auto& c : v) {
                    at_ = &c;
                    goOn([&] { build(c, &obj); });
                }
            } else if (key == "components") {
                if (!v.is_array()) fail(key, "expected a list");
                for (const auto& c : v) {
                    at_ = &c;
                    goOn([&] {
                        // The object must already have a component of the type, whose listed
                        // fields are overwritten while the others keep their included values.
                        const ClassInfo& info = componentClass(c);
                        Component* existing = obj.getComponent(info);
                        if (!existing) fail("components", fmt::format("no {} to set", info.name));
                        fields(*existing, info, c);
                    });
                }
            } else if (key == "addComponents") {
                // Added by name apart from "components", so that a mistyped setting is still refused.
                if (!v.is_array()) fail(key, "expected a list");
                for (const auto& c : v) {
                    at_ = &c;
                    goOn([&] { component(obj, c); });
                }
            } else {
                objectKey(obj, key, v);
            }
        }
    }

    // Names that an include brought to the root must be the only ones there: a second object of the
    // name would make every path to it ambiguous.
    void checkIncludedNames() {
        // Runs once all roots are built, because the clash may come from an entry after the
        // include.
        for (const auto& r : includedRoots_) {
            if (paths_[r.object->path()].size() < 2) continue;
            current_ = nullptr;
            file_ = r.includer;
            at_ = r.at;
            goOn([&] {
                fail("include", fmt::format("{} brings \"{}\", a name the scene's root already has", r.file,
                                            r.object->name()));
            });
        }
    }

    float number(const json& j, std::string_view field, double limit = kMaxSceneNumber) {
        return sceneFloat(j, field, *this, limit);
    }

    // The third number may be left out; z then comes from fallback: [2, 3] as a scale gives z 1,
    // as a position z 0.
    Vec3 vec3(const json& j, std::string_view field, Vec3 fallback, double limit = kMaxSceneNumber) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(field, "expected [x, y] or [x, y, z]");
        for (const auto& v : j)
            if (!v.is_number()) fail(field, "expected numbers");
        return {number(j[0], field, limit), number(j[1], field, limit),
                j.size() == 3 ? number(j[2], field, limit) : fallback.z};
    }

    GameObject* build(const json& j, GameObject* parent, std::string_view rename = {}) {
        if (!j.is_object()) fail("", "an object entry must be a JSON object");
        if (!j.contains("name") || !j["name"].is_string()) fail("name", "every object needs a name");
        std::string name = rename.empty() ? j["name"].get<std::string>() : std::string(rename);
        if (name.empty() || name.find('/') != std::string::npos)
            fail("name", fmt::format("bad object name \"{}\"", name));
        // Checked before the object is made, since build recurses once for each level of children.
        checkObjectDepth(parent, *this);
        auto obj = game_.makeObject(name);
        if (parent) {
            // The parent is linked before path() is asked for below, as the path is made up of the
            // parents' names.
            obj->parent_ = parent;
            parent->attachChild(obj.get());
        }
        GameObject* saved = current_;
        current_ = obj.get();
        // Two objects may share a path; that is an error only when something refers to it or an
        // include brought the root.
        paths_[obj->path()].push_back(obj.get());
        staged_.push_back(obj);
        // Plain keys come before components, and components before children, whatever order the
        // file has them in.
        for (const auto& item : j.items()) {
            // Named references, not a structured binding: clang before 16 cannot capture those.
            const std::string& key = item.key();
            const json& v = item.value();
            if (key == "name" || key == "children" || key == "components" || key == "comment") continue;
            at_ = &v;
            goOn([&] { objectKey(*obj, key, v); });
        }
        if (j.contains("components")) {
            at_ = &j["components"];
            if (!j["components"].is_array()) fail("components", "expected a list");
            for (const auto& c : j["components"]) {
                at_ = &c;
                goOn([&] { component(*obj, c); });
            }
        }
        if (j.contains("children")) {
            at_ = &j["children"];
            if (!j["children"].is_array()) fail("children", "expected a list");
            for (const auto& c : j["children"]) {
                at_ = &c;
                goOn([&] { build(c, obj.get()); });
            }
        }
        current_ = saved;
        return obj.get();
    }

    void objectKey(GameObject& obj, const std::string& key, const json& v) {
        Transform& t = obj.transform();
        // Noted before the value is checked, under the bare key that the game's checks ask for.
        note(&obj, key);
        if (key == "active") {
            if (!v.is_boolean()) fail(key, "expected true or false");
            obj.active_ = v.get<bool>();
        } else if (key == "tag") {
            if (!v.is_string()) fail(key, "expected a string");
            obj.setTag(v.get<std::string>());
        } else if (key == "layer") {
            if (!v.is_string()) fail(key, "expected a layer name");
            int layer = game_.layerByName(v.get<std::string>());
            if (layer < 0) fail(key, fmt::format("no layer named \"{}\"", v.get<std::string>()));
            obj.setLayer(layer);
        } else if (key == "position") {
            t.setLocalPosition(vec3(v, key, {}, kMaxSceneExtent));
        } else if (key == "scale") {
            t.setLocalScale(vec3(v, key, {1, 1, 1}, kMaxSceneScale));
        } else if (key == "rotation") {
            if (!v.is_number()) fail(key, "expected degrees");
            t.setLocalRotation(number(v, key));
        } else if (key == "size") {
            Vec3 s = vec3(v, key, {}, kMaxSceneExtent);
            t.setSize({s.x, s.y});
        } else if (key == "survives") {
            if (!v.is_boolean()) fail(key, "expected true or false");
            obj.setSurvivesLoads(v.get<bool>());
        } else {
            fail(key, "unknown object key");
        }
    }

    const ClassInfo& componentClass(const json& j) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            fail("components", "every component needs a \"type\"");
        std::string type = j["type"].get<std::string>();
        const ClassInfo* info = registry_.find(type);
        if (!info) fail("components", fmt::format("unknown class \"{}\"", type));
        return *info;
    }

    void component(GameObject& obj, const json& j) {
        const ClassInfo& info = componentClass(j);
        Component& c = obj.addComponent(registry_.create(info), &info);
        // Listed before its fields are read, so that in a collecting run a component with a bad
        // field is still validated.
        components_.push_back({&c, file_, &j});
        fields(c, info, j);
    }

    void fields(Component& c, const ClassInfo& info, const json& j) {
        for (const auto& item : j.items()) {
            // Named references, not a structured binding: clang before 16 cannot capture those.
            const std::string& key = item.key();
            const json& v = item.value();
            if (key == "type" || key == "comment") continue;
            at_ = &v;
            // A step for each key, so one bad field does not hide the others in a collecting run.
            goOn([&] { fieldKey(c, info, key, v); });
        }
    }

    void fieldKey(Component& c, const ClassInfo& info, const std::string& key, const json& v) {
        note(&c, key);
        {
            std::string field = fmt::format("{}.{}", info.name, key);
            // "enabled" is common to all components and is matched first, so a class field
            // registered under that name would not be reached.
            if (key == "enabled") {
                if (!v.is_boolean()) fail(field, "expected true or false");
                c.enabled_ = v.get<bool>();
            } else if (const FieldInfo* f = info.field(key)) {
                assign(c, *f, v, field);
            } else if (const CustomFieldLoader* custom = info.customField(key)) {
                (*custom)(c, v, *this);
            } else {
                fail(field, "unknown field");
            }
        }
    }

    void assign(Component& c, const FieldInfo& f, const json& v, const std::string& field) {
        void* at = f.address(c);
        // A field set again (a scene's setting over an included value) drops what its first value still
        // waited for: a reference into the replaced list would land out of its bounds.
        std::erase_if(deferred_, [at](const Deferred& d) { return d.slot == at; });
        // resolve stamps this address on what it queues, which is how a later assignment of the
        // same field finds it. When a scene replaces an included list of three references by a
        // list of one, the queued writes to [0], [1] and [2] are dropped first.
        assigning_ = at;
        if (f.type.array) {
            if (!v.is_array()) fail(field, fmt::format("expected a list of {}", kindName(f.type.kind)));
            assignArray(at, f.type, v, field);
        } else {
            assignOne(at, f.type, v, field);
        }
        // Cleared so that a reference queued outside a field assignment is not taken for this
        // field's.
        assigning_ = nullptr;
    }

    template <class T>
    void assignList(void* at, const FieldType& t, const json& v, const std::string& field) {
        auto& list = *static_cast<std::vector<T>*>(at);
        list.assign(v.size(), T{});
        for (std::size_t i = 0; i < v.size(); ++i)
            assignOneTo(list, i, t, v[i], fmt::format("{}[{}]", field, i));
    }

    template <class T>
    void assignOneTo(std::vector<T>& list, std::size_t i, const FieldType& t, const json& v,
                     const std::string& field) {
        if constexpr (std::is_same_v<T, ObjectRef>) {
            // References land after every object exists; the list keeps its size meanwhile.
            if (v.is_null()) return;
            if (!v.is_string()) fail(field, kindName(t.kind));
            auto* listPtr = &list;
            resolve(v.get<std::string>(), field,
                    [listPtr, i](GameObject& target) { (*listPtr)[i] = ObjectRef(&target); });
        } else {
            assignOne(&list[i], t, v, field);
        }
    }

    void assignComponentList(void* at, const FieldType& t, const json& v, const std::string& field) {
        // The element type is known only to the hooks in t, which size the list, find the
        // component on the target and store it. A null entry leaves its place as resize made it.
        t.resize(at, v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string f = fmt::format("{}[{}]", field, i);
            if (v[i].is_null()) continue;
            if (!v[i].is_string()) fail(f, kindName(t.kind));
            // Everything needed is captured by value, because the callback runs after this
            // function has returned; at stays valid as the address of the component's field.
            resolve(v[i].get<std::string>(), f, [this, at, i, t, f](GameObject& target) {
                Component* found = t.findOn(target);
                if (!found) fail(f, fmt::format("\"{}\" has no component of the needed type", target.path()));
                t.storeAt(at, i, found);
            });
        }
    }

    void assignArray(void* at, const FieldType& t, const json& v, const std::string& field) {
        switch (t.kind) {
        case FieldKind::Int:
            assignList<int>(at, t, v, field);
            break;
        case FieldKind::Float:
            assignList<float>(at, t, v, field);
            break;
        case FieldKind::Bool: {
            // A vector of bool packs its elements into bits, so there is no bool to point at as
            // assignList needs.
            auto& list = *static_cast<std::vector<bool>*>(at);
            list.assign(v.size(), false);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_boolean()) fail(fmt::format("{}[{}]", field, i), kindName(t.kind));
                list[i] = v[i].get<bool>();
            }
            break;
        }
        case FieldKind::String:
            assignList<std::string>(at, t, v, field);
            break;
        case FieldKind::Vec2:
            assignList<Vec2>(at, t, v, field);
            break;
        case FieldKind::Vec3:
            assignList<Vec3>(at, t, v, field);
            break;
        case FieldKind::Color:
            assignList<Color>(at, t, v, field);
            break;
        case FieldKind::Object:
            assignList<ObjectRef>(at, t, v, field);
            break;
        case FieldKind::Component:
            assignComponentList(at, t, v, field);
            break;
        case FieldKind::BindingList:
            fail(field, "lists of binding lists are not supported");
        }
    }

    void assignOne(void* at, const FieldType& t, const json& v, const std::string& field) {
        switch (t.kind) {
        case FieldKind::Int:
            *static_cast<int*>(at) = sceneInt(v, field, *this);
            break;
        case FieldKind::Float:
            *static_cast<float*>(at) = sceneFloat(v, field, *this);
            break;
        case FieldKind::Bool:
            if (!v.is_boolean()) fail(field, "expected true or false");
            *static_cast<bool*>(at) = v.get<bool>();
            break;
        case FieldKind::String:
            if (!v.is_string()) fail(field, "expected a string");
            *static_cast<std::string*>(at) = v.get<std::string>();
            break;
        case FieldKind::Vec2: {
            Vec3 p = vec3(v, field, {});
            *static_cast<Vec2*>(at) = {p.x, p.y};
            break;
        }
        case FieldKind::Vec3:
            *static_cast<Vec3*>(at) = vec3(v, field, {});
            break;
        case FieldKind::Color: {
            // Without a fourth number the colour is opaque, with alpha 1.
            if (!v.is_array() || v.size() < 3 || v.size() > 4)
                fail(field, "expected [r, g, b] or [r, g, b, a]");
            for (const auto& x : v)
                if (!x.is_number()) fail(field, "expected numbers");
            *static_cast<Color*>(at) = {number(v[0], field), number(v[1], field), number(v[2], field),
                                        v.size() == 4 ? number(v[3], field) : 1.0f};
            break;
        }
        case FieldKind::Object: {
            // Null writes nothing. Over an included reference it still clears, because assign has
            // already dropped the queued one and the field was never filled.
            if (v.is_null()) return;
            if (!v.is_string()) fail(field, "expected an object path or null");
            auto* ref = static_cast<ObjectRef*>(at);
            resolve(v.get<std::string>(), field, [ref](GameObject& target) { *ref = ObjectRef(&target); });
            break;
        }
        case FieldKind::Component: {
            if (v.is_null()) return;
            if (!v.is_string()) fail(field, "expected an object path or null");
            // The queue checks only that the object exists, so the callback looks for the
            // component itself, at the position restored by run().
            resolve(v.get<std::string>(), field, [this, at, t, field](GameObject& target) {
                Component* found = t.findOn(target);
                if (!found)
                    fail(field, fmt::format("\"{}\" has no component of the needed type", target.path()));
                t.store(at, found);
            });
            break;
        }
        case FieldKind::BindingList:
            bindings(*static_cast<Bindings*>(at), v, field);
            break;
        }
    }

    void readBindings(Bindings& out, const json& value, const std::string& field) override {
        bindings(out, value, field);
    }

    void bindings(Bindings& list, const json& v, const std::string& field) {
        if (!v.is_array()) fail(field, "expected a list of bindings");
        // Given its final size here, since the callbacks below keep pointers to its elements.
        list.assign(v.size(), Binding{});
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string f = fmt::format("{}[{}]", field, i);
            const json& b = v[i];
            if (!b.is_object() || !b.contains("target") || !b["target"].is_string() || !b.contains("call") ||
                !b["call"].is_string())
                fail(f, "a binding needs \"target\" (an object path) and \"call\" (\"Class.Method\")");
            std::string call = b["call"].get<std::string>();
            for (const auto& [key, _] : b.items())
                if (key != "target" && key != "call" && key != "arg")
                    fail(f, fmt::format("unknown key \"{}\"", key));
            // This call needs no method: the value goes to setActive, and cls stays as the default
            // binding has it.
            if (call == "GameObject.SetActive") {
                if (!b.contains("arg") || !b["arg"].is_boolean())
                    fail(f, "GameObject.SetActive takes true or false");
                list[i].setActive = b["arg"].get<bool>();
                Binding* slot = &list[i];
                resolve(b["target"].get<std::string>(), f,
                        [slot](GameObject& target) { slot->target = ObjectRef(&target); });
                continue;
            }
            std::optional<WrittenArg> arg;
            if (b.contains("arg")) {
                const json& a = b["arg"];
                // The flag keeps a string apart from other JSON with the same text: "5" becomes
                // the text 5 with true, the number 5 the same text with false.
                arg = a.is_string() ? WrittenArg{a.get<std::string>(), true} : WrittenArg{a.dump(), false};
            }
            ResolvedCall resolved;
            try {
                // Class, method and argument are settled while reading, so a mistyped call fails
                // even before its target is looked up.
                resolved = resolveCall(registry_, call, arg, MissingArg::FloatFromCaller);
            } catch (const CallError& e) {
                fail(f, e.what());
            }
            // A float argument keeps within what any float of a scene file may hold.
            if (kindOf(resolved.arg) == ArgKind::Float) sceneFloat(b["arg"], f + ".arg", *this);
            const ClassInfo* cls = resolved.cls;
            list[i].cls = cls;
            list[i].method = resolved.method;
            list[i].arg = std::move(resolved.arg);
            Binding* slot = &list[i];
            // The target must carry a component of the class whose method is called, which can be
            // told only once the scene is complete.
            resolve(b["target"].get<std::string>(), f, [this, slot, cls, f](GameObject& target) {
                if (!target.getComponent(*cls))
                    fail(f, fmt::format("\"{}\" has no {}", target.path(), cls->name));
                slot->target = ObjectRef(&target);
            });
        }
    }

    const Registry& registry_;
    Game& game_;
    std::string file_;
    GameObject* current_ = nullptr;
    // Keeps the objects alive until run() hands them over, so the raw pointers elsewhere in the
    // loader stay valid.
    std::vector<std::shared_ptr<GameObject>> staged_;
    bool collect_;
    const json* at_ = nullptr; // the value being read, for the line of an error
    // A map and not a growing array: at_, Placed, Place and Deferred point into these documents
    // and need them to stay put.
    std::map<std::string, Doc> docs_;
    std::vector<Placed> components_;
    std::map<std::pair<const void*, std::string>, Place> keys_;
    std::map<std::string, std::vector<GameObject*>> paths_;
    std::vector<Deferred> deferred_;
    const void* assigning_ = nullptr; // the field being assigned, while it is
    std::vector<Rename> frames_;
    std::vector<IncludedRoot> includedRoots_;
};

std::vector<std::shared_ptr<GameObject>> SceneLoader::load(const std::filesystem::path& file,
                                                           Game& game) const {
    return loadText(readFile(file), file.string(), game);
}

std::vector<std::shared_ptr<GameObject>> SceneLoader::loadText(std::string_view text,
                                                               std::string_view fileName, Game& game) const {
    Loader loader(registry_, game, std::string(fileName), std::string(text), false);
    try {
        return loader.run();
    } catch (const json::exception& e) {
        // Errors of the JSON library, such as a wrong type, become SceneError here, so callers see
        // the one type.
        throw SceneError(fmt::format("{}: {}", fileName, e.what()));
    }
}

namespace {

// The game's problems with a loaded scene, placed where the file set what they name.
class PlacedProblems final : public SceneProblems {
public:
    // out is kept as a reference and place may borrow the loader, so both must outlive this
    // object.
    PlacedProblems(std::function<std::string(const void*, const std::string&)> place, std::string file,
                   std::vector<std::string>& out)
        : place_(std::move(place)), file_(std::move(file)), out_(out) {}

    void at(const GameObject& object, const std::string& key, std::string_view what) override {
        add(&object, object.path(), key, what);
    }
    void at(const Component& component, const std::string& field, std::string_view what) override {
        const ClassInfo* info = component.classInfo();
        // Messages show "Class.field" while the place is looked up by the bare field, which is how
        // note() recorded it.
        add(&component, component.gameObject().path(), info ? fmt::format("{}.{}", info->name, field) : field,
            what, field);
    }

private:
    void add(const void* owner, const std::string& path, const std::string& field, std::string_view what,
             const std::string& key = {}) {
        // An empty key means that the shown field is the key as well. With no recorded place the
        // message names the file alone.
        std::string where = place_(owner, key.empty() ? field : key);
        out_.push_back(
            fmt::format("{}: object \"{}\", {}: {}", where.empty() ? file_ : where, path, field, what));
    }

    std::function<std::string(const void*, const std::string&)> place_;
    std::string file_;
    std::vector<std::string>& out_;
};

} // namespace

SceneLoader::Checked SceneLoader::check(const std::filesystem::path& file, Game& game, int buildIndex,
                                        const LoadedSceneCheck& rules) const {
    Checked checked;
    try {
        Loader loader(registry_, game, file.string(), readFile(file), true);
        checked.objects = loader.run();
        // Moved over first, so that what the rules report is added after the loader's problems.
        checked.problems = std::move(loader.problems);
        if (rules) {
            PlacedProblems report(
                [&](const void* owner, const std::string& key) { return loader.placeOf(owner, key); },
                file.string(), checked.problems);
            // The rules run even when problems were found, on objects that may then be only partly
            // set; the loader is still alive for their lookups.
            rules(checked.objects, buildIndex, report);
        }
    } catch (const SceneError& e) {
        // An unreadable file or a wrong outer shape ends here as one problem, with no objects.
        checked.problems.push_back(e.what());
    } catch (const json::exception& e) {
        checked.problems.push_back(fmt::format("{}: {}", file.string(), e.what()));
    }
    return checked;
}

} // namespace umbra
