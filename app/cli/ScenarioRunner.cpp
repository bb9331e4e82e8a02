#include "app/cli/ScenarioRunner.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/ScriptRegistry.h"
#include "game/links/LinkSettings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ostream>

namespace umbra {

namespace {

ScenarioRunner::Shooter& shooter() {
    static ScenarioRunner::Shooter s;
    return s;
}

double number(const Token& t) {
    return std::stod(t.text);
}

bool isInteger(const Token& t) {
    return !t.quoted && !t.text.empty() && t.text.find_first_not_of("-0123456789") == std::string::npos;
}

std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

bool sameFloat(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

} // namespace

void ScenarioRunner::setShooter(Shooter s) {
    shooter() = std::move(s);
}

ScenarioRunner::ScenarioRunner(RunOptions options, std::ostream& transcript)
    : options_(std::move(options)), out_(transcript), platform_(std::make_unique<HeadlessPlatform>()) {
    if (options_.fps <= 0) throw ScenarioError(fmt::format("--fps must be positive, not {}", options_.fps));
}

ScenarioRunner::~ScenarioRunner() {
    game_.reset();
    if (store_) store_->commit(Durability::Full);
}

void ScenarioRunner::fail(const std::string& what) const {
    throw ScenarioError(fmt::format("{}: {}", where_, what));
}

Game& ScenarioRunner::game() {
    if (!game_) fail("the game has not started: use \"start episode1\" or \"start episode2\" first");
    return *game_;
}

void ScenarioRunner::run(const Scenario& scenario) {
    log().clear();
    scenarioDir_ = std::filesystem::path(scenario.file).parent_path();
    try {
        store_ = std::make_unique<Store>(options_.storePath);
    } catch (const StoreError& e) {
        throw ScenarioError(fmt::format("{}: {}", scenario.file, e.what()));
    }
    for (const auto& line : scenario.lines) {
        where_ = fmt::format("{}:{}", scenario.file, line.number);
        execute(line);
    }
}

void ScenarioRunner::frames(long count) {
    Game& g = game();
    for (long i = 0; i < count && !g.quitRequested(); ++i)
        g.frame(1.0 / options_.fps);
}

GameObject& ScenarioRunner::ref(const std::string& text) {
    Game& g = game();
    if (!text.empty() && text[0] == '/') {
        GameObject* o = g.findPath(text);
        if (!o) fail(fmt::format("no object at {} in scene {}", text, g.currentSceneIndex()));
        return *o;
    }
    // CLASS[#N].FIELD[[i]]
    auto dot = text.find('.');
    if (dot == std::string::npos) fail(fmt::format("\"{}\" is neither /path nor CLASS.FIELD", text));
    std::string cls = text.substr(0, dot), field = text.substr(dot + 1);
    int nth = 1;
    if (auto hash = cls.find('#'); hash != std::string::npos) {
        nth = std::atoi(cls.c_str() + hash + 1);
        cls.resize(hash);
    }
    std::optional<std::size_t> index;
    if (auto br = field.find('['); br != std::string::npos) {
        if (field.back() != ']') fail(fmt::format("bad index in \"{}\"", text));
        index = std::size_t(std::atol(field.c_str() + br + 1));
        field.resize(br);
    }
    const ClassInfo* info = g.registry().find(cls);
    if (!info) fail(fmt::format("unknown class {}", cls));
    Component* c = g.findFirst(*info, nth);
    if (!c) fail(fmt::format("no {} number {} in scene {}", cls, nth, g.currentSceneIndex()));
    const FieldInfo* f = info->field(field);
    if (!f || (f->type.kind != FieldKind::Object && f->type.kind != FieldKind::Component))
        fail(fmt::format("{} has no object field {}", cls, field));
    if (f->type.array != index.has_value())
        fail(fmt::format("{}.{} {}", cls, field,
                         f->type.array ? "is a list: give an index" : "is not a list"));
    const void* at = f->address(*c);
    GameObject* target = nullptr;
    if (f->type.kind == FieldKind::Object) {
        if (index) {
            const auto& list = *static_cast<const std::vector<ObjectRef>*>(at);
            if (*index >= list.size()) fail(fmt::format("{} has {} elements", text, list.size()));
            target = list[*index].get();
        } else {
            target = static_cast<const ObjectRef*>(at)->get();
        }
    } else if (index) {
        if (*index >= f->type.length(at)) fail(fmt::format("{} has {} elements", text, f->type.length(at)));
        target = f->type.objectAt(at, *index);
    } else {
        target = f->type.objectOf(at);
    }
    if (!target) fail(fmt::format("{} refers to no object", text));
    return *target;
}

void ScenarioRunner::press(GameObject& target) {
    Game& g = game();
    if (!target.activeInHierarchy()) fail(fmt::format("{} is not active", target.path()));
    GameObject* handler = UiSystem::handlerOf(&target);
    if (!handler) fail(fmt::format("{} takes no touches", target.path()));
    Vec2 at = UiSystem::centre(target);
    GameObject* hit = g.ui().handlerAt(at);
    if (hit != handler)
        fail(fmt::format("{} is covered by {}", target.path(),
                         hit ? hit->path() : std::string("nothing that takes touches")));
}

std::optional<int> ScenarioRunner::fingerOn(const GameObject& target, bool orGone) const {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [&](const HeldPointer& h) { return h.target.lock().get() == &target; });
    // A hold whose element went with its scene is lifted by an up on the next scene's element.
    if (it == held_.end() && orGone)
        it =
            std::find_if(held_.begin(), held_.end(), [](const HeldPointer& h) { return h.target.expired(); });
    return it == held_.end() ? std::nullopt : std::optional<int>(it->pointer);
}

int ScenarioRunner::freePointer() {
    // A held element that is gone (the scene changed) frees its finger.
    std::erase_if(held_, [](const HeldPointer& h) { return h.target.expired(); });
    int pointer = 0;
    while (
        std::any_of(held_.begin(), held_.end(), [&](const HeldPointer& h) { return h.pointer == pointer; }))
        ++pointer;
    return pointer;
}

void ScenarioRunner::execute(const ScenarioLine& line) {
    const auto& w = line.words;
    const std::string& verb = w[0].text;
    out_ << fmt::format("{:>4}  {}\n", line.number, line.source);

    if (verb == "store") {
        if (w[1].text == "fresh") {
            store_->clear();
            store_->commit();
        }
    } else if (verb == "scenes") {
        // Fixture scenes: a folder with episode1/ and episode2/ build lists, relative to the scenario.
        scenesRoot_ = scenarioDir_ / w[1].text;
        if (!std::filesystem::is_directory(*scenesRoot_))
            fail(fmt::format("no folder {}", scenesRoot_->string()));
    } else if (verb == "set") {
        const std::string& type = w[2].text;
        const Token& v = w[3];
        if (type == "int") {
            if (!isInteger(v)) fail("an int value must be a whole number");
            store_->setInt(w[1].text, std::stoi(v.text));
        } else if (type == "float") {
            if (v.quoted) fail("a float value must be a number");
            store_->setFloat(w[1].text, float(number(v)));
        } else {
            if (!v.quoted) fail("a string value must be in double quotes");
            store_->setString(w[1].text, v.text);
        }
    } else if (verb == "start") {
        int episode = w[1].text == "episode1" ? 1 : 2;
        if (game_) {
            game_.reset();
            store_->commit(Durability::Full);
        }
        int scene = 0;
        if (w.size() == 3) {
            if (!isInteger(w[2])) fail("the scene is a build index");
            scene = std::stoi(w[2].text);
        }
        try {
            BuildList list =
                scenesRoot_ ? BuildList::load(*scenesRoot_ / fmt::format("episode{}", episode) / "build.json")
                            : episodeBuildList(episode);
            held_.clear();
            linkSettings(); // a bad link setting is reported at launch, not at its button's first press
            game_ = std::make_unique<Game>(gameRegistry(), *store_, *platform_, std::move(list),
                                           GameOptions{options_.seed});
            game_->startScene(scene);
        } catch (const SceneError& e) {
            game_.reset();
            fail(e.what());
        }
    } else if (verb == "frames") {
        if (!isInteger(w[1]) || number(w[1]) < 0) fail("frames takes a whole number");
        frames(std::stol(w[1].text));
    } else if (verb == "wait") {
        if (number(w[1]) < 0) fail("wait takes seconds, not a negative number");
        frames(std::lround(number(w[1]) * options_.fps));
    } else if (verb == "press" || verb == "down" || verb == "up") {
        GameObject& target = ref(w[1].text);
        Vec2 at = UiSystem::centre(target);
        std::optional<int> finger = fingerOn(target, verb == "up");
        if (verb == "up" && !finger)
            fail(fmt::format("{} is not held: \"up\" lifts the finger of a \"down\" on it", target.path()));
        if (verb != "up") press(target);
        // Another press or down on a held element is its own finger again, not a second one.
        int pointer = finger ? *finger : freePointer();
        if (verb != "up") game().ui().pointerDown(at, pointer);
        if (verb != "down") {
            game().ui().pointerUp(at, pointer);
            std::erase_if(held_, [&](const HeldPointer& h) { return h.pointer == pointer; });
        } else if (!finger) {
            held_.push_back({pointer, target.weak_from_this()});
        }
        frames(1);
    } else if (verb == "slide") {
        GameObject& target = ref(w[1].text);
        auto* slider = target.getComponent<Slider>();
        if (!slider) fail(fmt::format("{} is not a slider", target.path()));
        if (!target.activeInHierarchy()) fail(fmt::format("{} is not active", target.path()));
        slider->setValue(float(number(w[2])));
        frames(1);
    } else if (verb == "drag") {
        GameObject& target = ref(w[1].text);
        press(target);
        int pointer = freePointer();
        game().ui().pointerDown(UiSystem::centre(target), pointer);
        frames(1);
        Vec2 last{};
        for (std::size_t i = 2; i + 1 < w.size(); i += 2) {
            last = {float(number(w[i])), float(number(w[i + 1]))};
            game().ui().pointerMove(last, pointer);
            frames(1);
        }
        game().ui().pointerUp(last, pointer);
        frames(1);
    } else if (verb == "call") {
        const std::string& name = w[1].text;
        auto dot = name.find('.');
        if (dot == std::string::npos) fail("call takes CLASS.METHOD");
        const ClassInfo* info = game().registry().find(name.substr(0, dot));
        if (!info) fail(fmt::format("unknown class {}", name.substr(0, dot)));
        const MethodInfo* m = info->method(name.substr(dot + 1));
        if (!m || !m->bindable)
            fail(fmt::format("{} has no public method {}", info->name, name.substr(dot + 1)));
        Component* c = game().findFirst(*info);
        if (!c) fail(fmt::format("no {} in scene {}", info->name, game().currentSceneIndex()));
        Arg arg;
        if (m->arg != ArgKind::None) {
            if (w.size() < 3) fail(fmt::format("{}.{} takes {}", info->name, m->name, argKindName(m->arg)));
            const Token& a = w[2];
            if (m->arg == ArgKind::Int && isInteger(a))
                arg = std::stoi(a.text);
            else if (m->arg == ArgKind::Float && !a.quoted)
                arg = float(number(a));
            else if (m->arg == ArgKind::String && a.quoted)
                arg = a.text;
            else
                fail(fmt::format("{}.{} takes {}", info->name, m->name, argKindName(m->arg)));
        } else if (w.size() > 2) {
            fail(fmt::format("{}.{} takes no argument", info->name, m->name));
        }
        m->call(*c, arg);
    } else if (verb == "contact") {
        GameObject& a = ref(w[2].text);
        GameObject& b = ref(w[3].text);
        game().physics().forceContact(a, b, w[1].text == "enter");
    } else if (verb == "focus") {
        game().setFocus(w[1].text == "true");
        frames(1);
    } else if (verb == "expect") {
        expect(line);
    } else if (verb == "shot") {
        if (!shooter()) {
            out_ << "      (no renderer in this build: shot skipped)\n";
            return;
        }
        std::filesystem::create_directories(options_.shotsDir);
        shooter()(game(), options_.shotsDir / w[1].text);
    } else if (verb == "dump") {
        if (w[1].text == "keys") {
            for (const auto& [key, value] : store_->entries())
                out_ << fmt::format("      {} {}\n", quote(key), describe(value));
        } else {
            for (const auto& o : game().objects())
                out_ << fmt::format("      {} {}\n", o->path(),
                                    o->activeInHierarchy() ? "active" : "inactive");
        }
    }
}

void ScenarioRunner::expect(const ScenarioLine& line) {
    const auto& w = line.words;
    const std::string& what = w[1].text;
    if (what == "scene") {
        int want = int(number(w[2]));
        if (game().currentSceneIndex() != want)
            fail(fmt::format("expected scene {}, found scene {}", want, game().currentSceneIndex()));
    } else if (what == "key") {
        const std::string& key = w[2].text;
        std::optional<Store::Value> found;
        for (const auto& [k, v] : store_->entries())
            if (k == key) found = v;
        if (w[3].text == "absent") {
            if (found) fail(fmt::format("expected key {} absent, found {}", quote(key), describe(*found)));
            return;
        }
        const Token& want = w[4];
        std::string wanted = want.quoted ? "string " + quote(want.text) : want.text;
        if (!found) fail(fmt::format("expected key {} = {}, found it absent", quote(key), wanted));
        bool ok = std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    return want.quoted && v == want.text;
                else if constexpr (std::is_same_v<V, float>)
                    return !want.quoted && sameFloat(v, number(want));
                else
                    return isInteger(want) && v == std::stoi(want.text);
            },
            *found);
        if (!ok) fail(fmt::format("expected key {} = {}, found {}", quote(key), wanted, describe(*found)));
    } else if (what == "active") {
        GameObject& o = ref(w[2].text);
        bool want = w[3].text == "true";
        if (o.activeInHierarchy() != want)
            fail(fmt::format("expected {} active {}, found {}", o.path(), want, o.activeInHierarchy()));
    } else if (what == "text") {
        GameObject& o = ref(w[2].text);
        auto* t = o.getComponent<Text>();
        if (!t) fail(fmt::format("{} has no text", o.path()));
        if (t->text != w[3].text)
            fail(fmt::format("expected text {}, found {}", quote(w[3].text), quote(t->text)));
    } else if (what == "log") {
        if (!log().contains(w[2].text))
            fail(fmt::format("expected a log line with {}, found none", quote(w[2].text)));
    } else if (what == "timescale") {
        if (!sameFloat(game().timeScale(), number(w[2])))
            fail(fmt::format("expected time scale {}, found {}", w[2].text, game().timeScale()));
    } else if (what == "position") {
        GameObject& o = ref(w[2].text);
        Vec3 p = o.transform().position();
        double x = number(w[3]);
        bool ok = std::abs(p.x - x) <= 1e-3 * std::max(1.0, std::abs(x));
        if (w.size() == 5) {
            double y = number(w[4]);
            ok = ok && std::abs(p.y - y) <= 1e-3 * std::max(1.0, std::abs(y));
        }
        if (!ok)
            fail(fmt::format("expected {} at {}{}, found ({}, {})", o.path(), w[3].text,
                             w.size() == 5 ? " " + w[4].text : "", p.x, p.y));
    } else if (what == "clip") {
        GameObject& o = ref(w[2].text);
        auto* a = o.getComponent<SkeletonAnimation>();
        if (!a) fail(fmt::format("{} has no skeletal animation", o.path()));
        if (a->currentClip() != w[3].text)
            fail(fmt::format("expected clip {}, found {}", w[3].text, a->currentClip()));
    }
}

} // namespace umbra
