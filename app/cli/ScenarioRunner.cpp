/*
 * Plays a scenario against a game on a headless platform: run opens the store, then writes each
 * line to the transcript and carries it out through the step its command points to. The steps
 * share the store, the game that start creates, the position used in error messages, the fingers
 * held down and a mark in the log. The pointer steps find their element through ref, send events
 * at its centre or at given points, and play frames so the game can react. A failing step throws a
 * ScenarioError, which ends the run at that line.
 */
#include "app/cli/ScenarioRunner.h"

#include "app/cli/ScenarioGrammar.h"
#include "app/cli/ScenarioValues.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/CallResolver.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/WrittenNumber.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/GameFiles.h"
#include "game/ScriptRegistry.h"
#include "game/links/LinkSettings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ostream>

namespace umbra {

namespace {

// One shooter serves all runners in the process. It is empty until setShooter is called, and
// shot() then skips its work with a note.
ScenarioRunner::Shooter& shooter() {
    static ScenarioRunner::Shooter s;
    return s;
}

} // namespace

void ScenarioRunner::setShooter(Shooter s) {
    shooter() = std::move(s);
}

ScenarioRunner::ScenarioRunner(RunOptions options, std::ostream& transcript)
    : options_(std::move(options)), out_(transcript), platform_(std::make_unique<HeadlessPlatform>()) {
    // frames() divides by fps to get the length of a frame, so zero has to be refused before any
    // step runs.
    if (options_.fps <= 0) throw ScenarioError(fmt::format("--fps must be positive, not {}", options_.fps));
}

ScenarioRunner::~ScenarioRunner() {
    // The game was built on *store_, so it goes first, while the store still exists; the commit
    // then also covers what its teardown may write. There is no store if run() was never called or
    // could not open it.
    game_.reset();
    if (store_) store_->commit(Durability::Full);
}

// Does not return: callers go on to dereference what they have just checked, relying on the throw.
// The message starts with where_, which run() sets to file and line number before each step.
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
    logMark_ = log().written();
    // The position and the transcript line come before the step, so a line that fails is already
    // in the transcript and its error names the right place.
    for (const auto& line : scenario.lines) {
        where_ = fmt::format("{}:{}", scenario.file, line.number);
        out_ << fmt::format("{:>4}  {}\n", line.number, line.source);
        try {
            (this->*line.command->step)(line);
        } catch (const ScenarioError&) {
            // An error made by fail() already starts with its file and line, so it passes through
            // as it is; wrapping it below would put the position in twice.
            throw;
        } catch (const std::exception& e) {
            // Whatever the game or the system throws ends the scenario at its line, never in an abort.
            fail(fmt::format("the step failed: {}", e.what()));
        }
    }
}

// Each frame advances the game by 1/fps seconds, whatever the real time. A quit request ends the
// loop early without an error, and a count of zero plays nothing but still needs a started game.
void ScenarioRunner::frames(long count) {
    Game& g = game();
    for (long i = 0; i < count && !g.quitRequested(); ++i)
        g.frame(1.0 / options_.fps);
}

// Finds the object a scenario names, by path or through a component's field. "Door#2.panels[0]"
// splits at the first dot into Door#2 and panels[0], then into class Door, second instance, field
// panels, element 0. Without # the first instance is meant. Anything that does not lead to an
// existing object fails, so callers get a valid reference.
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
    // The count after # and the index in brackets, each a whole number within what an int holds.
    auto whole = [&](std::string_view digits, int from, const char* what) {
        // The lower bound differs by use: the count starts at 1, so "#0" is refused, while the
        // index starts at 0. The test for a missing value comes before the comparisons that
        // dereference it.
        std::optional<double> n = readNumber(digits);
        if (!isWholeNumber(digits) || !n || *n < from || !fitsInt(*n))
            fail(fmt::format("{} in \"{}\" is a whole number from {} to 2147483647, not {}", what, text, from,
                             digits));
        return int(*n);
    };
    int nth = 1;
    if (auto hash = cls.find('#'); hash != std::string::npos) {
        nth = whole(std::string_view(cls).substr(hash + 1), 1, "the count");
        cls.resize(hash);
    }
    std::optional<std::size_t> index;
    if (auto br = field.find('['); br != std::string::npos) {
        // With '[' found and ']' last, the length below cannot go under zero: "panels[0]" has size
        // 9 and its bracket at 6, which leaves 9 - 6 - 2 = 1 digit.
        if (field.back() != ']') fail(fmt::format("bad index in \"{}\"", text));
        index =
            std::size_t(whole(std::string_view(field).substr(br + 1, field.size() - br - 2), 0, "the index"));
        field.resize(br);
    }
    const ClassInfo* info = g.registry().find(cls);
    if (!info) fail(fmt::format("unknown class {}", cls));
    Component* c = g.findFirst(*info, nth);
    if (!c) fail(fmt::format("no {} number {} in scene {}", cls, nth, g.currentSceneIndex()));
    const FieldInfo* f = info->field(field);
    if (!f || (f->type.kind != FieldKind::Object && f->type.kind != FieldKind::Component))
        fail(fmt::format("{} has no object field {}", cls, field));
    // An index must be given for a list and only for a list. The casts below rely on this, since
    // the field's address has no type: with an index it is read as a vector, without one as a
    // single reference.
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

// Sends no event itself; it only makes sure that a touch at the target's centre would reach it,
// and fails with the reason if not. Handlers are compared rather than objects, so a label lying on
// its own button does not count as covering it when both lead to the same handler.
void ScenarioRunner::press(GameObject& target) {
    Game& g = game();
    if (!target.activeInHierarchy()) fail(fmt::format("{} is not active", target.path()));
    GameObject* handler = UiSystem::handlerOf(&target);
    if (!handler) fail(fmt::format("{} takes no touches", target.path()));
    Vec2 at = UiSystem::centre(target);
    GameObject* top = g.ui().hit(at);
    if (UiSystem::handlerOf(top) == handler) return;
    if (!top)
        fail(fmt::format("{} cannot be touched: nothing takes touches at its centre (is its canvas off?)",
                         target.path()));
    fail(fmt::format("{} is covered by {}", target.path(), top->path()));
}

// Gives the pointer number of the hold on this element, or nothing. With orGone, which touch()
// sets only for "up", the first hold whose element no longer exists is taken when the element
// itself has none.
std::optional<int> ScenarioRunner::fingerOn(const GameObject& target, bool orGone) const {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [&](const HeldPointer& h) { return h.target.lock().get() == &target; });
    // A hold whose element went with its scene is lifted by an up on the next scene's element.
    if (it == held_.end() && orGone)
        it =
            std::find_if(held_.begin(), held_.end(), [](const HeldPointer& h) { return h.target.expired(); });
    return it == held_.end() ? std::nullopt : std::optional<int>(it->pointer);
}

// Gives the lowest number no held finger uses: with 0 and 2 held it is 1. Holds on vanished
// elements are dropped on the way, after which an "up" can no longer lift them.
int ScenarioRunner::freePointer() {
    // A held element that is gone (the scene changed) frees its finger.
    std::erase_if(held_, [](const HeldPointer& h) { return h.target.expired(); });
    int pointer = 0;
    while (
        std::any_of(held_.begin(), held_.end(), [&](const HeldPointer& h) { return h.pointer == pointer; }))
        ++pointer;
    return pointer;
}

void ScenarioRunner::store(const ScenarioLine& line) {
    if (line.args[0].text == "fresh") {
        store_->clear();
        store_->commit();
    }
}

void ScenarioRunner::scenes(const ScenarioLine& line) {
    // Fixture scenes: a folder with episode1/ and episode2/ build lists, relative to the scenario.
    scenesRoot_ = scenarioDir_ / line.args[0].text;
    if (!std::filesystem::is_directory(*scenesRoot_))
        fail(fmt::format("no folder {}", scenesRoot_->string()));
}

void ScenarioRunner::set(const ScenarioLine& line) {
    const std::string& key = line.args[0].text;
    const std::string& type = line.args[1].text;
    const Token& v = line.args[2];
    if (type == "int")
        store_->setInt(key, int(v.number));
    else if (type == "float")
        store_->setFloat(key, float(v.number));
    else
        store_->setString(key, v.text);
}

// Replaces a running game. The old one is destroyed and the store committed before the new one is
// built, so the new game starts from what the old one left. Without a scene number it begins at
// scene 0.
void ScenarioRunner::start(const ScenarioLine& line) {
    int episode = line.args[0].text == "episode1" ? 1 : 2;
    if (game_) {
        game_.reset();
        store_->commit(Durability::Full);
    }
    int scene = line.args.size() == 2 ? int(line.args[1].number) : 0;
    try {
        BuildList list = scenesRoot_ ? episodeBuildList(episode, *scenesRoot_) : episodeBuildList(episode);
        held_.clear();
        linkSettings(); // a bad link setting is reported at launch, not at its button's first press
        // Set before the game is built, so that lines logged while it starts up count for later
        // log checks.
        logMark_ = log().written();
        game_ = std::make_unique<Game>(gameRegistry(), *store_, *platform_, std::move(list),
                                       GameOptions{options_.seed});
        game_->startScene(scene);
    } catch (const SceneError& e) {
        // game_ is already set when startScene throws, so it is cleared here to leave no
        // half-started game behind.
        game_.reset();
        fail(e.what());
    }
}

void ScenarioRunner::framesStep(const ScenarioLine& line) {
    frames(long(line.args[0].number));
}

void ScenarioRunner::wait(const ScenarioLine& line) {
    // Rounds to the nearest whole frame, so a short wait can play none: 0.01 seconds at 30 fps is
    // 0.3 frames, which becomes 0.
    frames(std::lround(line.args[0].number * options_.fps));
}

// Serves several verbs: "down" only puts the finger on, "up" only lifts it, and any other verb
// does both before the single frame at the end. An "up" skips the check in press(), so a finger
// can be lifted even from an element that has since been covered or switched off.
void ScenarioRunner::touch(const ScenarioLine& line) {
    const std::string_view verb = line.command->verb;
    GameObject& target = ref(line.args[0].text);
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
        // The hold keeps a weak pointer, so it does not keep the element alive, and fingerOn and
        // freePointer can tell when it is gone.
        held_.push_back({pointer, target.weak_from_this()});
    }
    frames(1);
}

void ScenarioRunner::slide(const ScenarioLine& line) {
    GameObject& target = ref(line.args[0].text);
    auto* slider = target.getComponent<Slider>();
    if (!slider) fail(fmt::format("{} is not a slider", target.path()));
    if (!target.activeInHierarchy()) fail(fmt::format("{} is not active", target.path()));
    // Sets the value directly, with no pointer involved, so a slider covered by something else can
    // still be moved.
    slider->setValue(float(line.args[1].number));
    frames(1);
}

// The words after the target are pairs of coordinates. A frame follows the down, each move and the
// up, so the game sees every position: two points make four frames. The finger is lifted within
// the step and so never enters held_, but its number still avoids the fingers already held.
void ScenarioRunner::drag(const ScenarioLine& line) {
    const auto& w = line.args;
    GameObject& target = ref(w[0].text);
    press(target);
    int pointer = freePointer();
    game().ui().pointerDown(UiSystem::centre(target), pointer);
    frames(1);
    Vec2 last{};
    for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
        last = {float(w[i].number), float(w[i + 1].number)};
        game().ui().pointerMove(last, pointer);
        frames(1);
    }
    game().ui().pointerUp(last, pointer);
    frames(1);
}

void ScenarioRunner::call(const ScenarioLine& line) {
    std::optional<WrittenArg> arg;
    // The quoted flag goes along because checkNumber leaves an ARG's range open; the type of the
    // called method settles it in resolveCall.
    if (line.args.size() == 2) arg = WrittenArg{line.args[1].text, line.args[1].quoted};
    ResolvedCall resolved;
    try {
        resolved = resolveCall(game().registry(), line.args[0].text, arg, MissingArg::Refused);
    } catch (const CallError& e) {
        fail(e.what());
    }
    Component* c = game().findFirst(*resolved.cls);
    if (!c) fail(fmt::format("no {} in scene {}", resolved.cls->name, game().currentSceneIndex()));
    resolved.method->call(*c, resolved.arg);
}

void ScenarioRunner::contact(const ScenarioLine& line) {
    GameObject& a = ref(line.args[1].text);
    GameObject& b = ref(line.args[2].text);
    // Only the beginning of a contact is checked below. An end goes straight to the physics, so it
    // can also be given for an object that has been switched off meanwhile.
    const bool enter = line.args[0].text == "enter";
    // A contact can begin only where the physics could make one: both objects showing, each with a
    // collider switched on.
    if (enter)
        for (const GameObject* o : {&a, &b}) {
            if (!o->activeInHierarchy())
                fail(fmt::format("{} is not active: no contact can begin", o->path()));
            // One enabled collider is enough. `any` only chooses the message, telling a collider
            // that is switched off from none at all.
            bool on = false, any = false;
            for (const auto& c : o->components())
                if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get())) {
                    any = true;
                    on = on || box->enabled();
                }
            if (!on)
                fail(fmt::format("{} {}: no contact can begin", o->path(),
                                 any ? "has its collider switched off" : "has no collider"));
        }
    game().physics().forceContact(a, b, enter);
}

void ScenarioRunner::focus(const ScenarioLine& line) {
    game().setFocus(line.args[0].text == "true");
    frames(1);
}

void ScenarioRunner::markLog(const ScenarioLine&) {
    logMark_ = log().written();
}

void ScenarioRunner::shot(const ScenarioLine& line) {
    // Checked before game() is asked for, so without a renderer this step passes even when no game
    // has started.
    if (!shooter()) {
        out_ << "      (no renderer in this build: shot skipped)\n";
        return;
    }
    std::filesystem::create_directories(options_.shotsDir);
    shooter()(game(), options_.shotsDir / line.args[0].text);
}

void ScenarioRunner::dump(const ScenarioLine& line) {
    // The keys come from the store alone, so they can be dumped before any start; the object list
    // needs a running game.
    if (line.args[0].text == "keys") {
        for (const auto& [key, value] : store_->entries())
            out_ << fmt::format("      {} {}\n", quote(key), describe(value));
        return;
    }
    for (const auto& o : game().objects())
        out_ << fmt::format("      {} {}\n", o->path(), o->activeInHierarchy() ? "active" : "inactive");
}

// Counts lines that contain the text, not its occurrences. Lines are numbered by how many were
// ever written: with 5000 written and 1000 kept, the oldest kept is 4000, and a mark of 4200
// starts the search at index 200.
std::size_t ScenarioRunner::logLinesSinceMark(std::string_view text) const {
    const auto& lines = log().lines();
    const std::uint64_t oldest = log().written() - lines.size();
    // Some lines after the mark are already lost, so a count would be too low; failing avoids a
    // wrong answer. It also keeps the subtraction of unsigned numbers below from wrapping around.
    if (logMark_ < oldest)
        fail(fmt::format("more lines were logged since the last start or mark than the log keeps ({}): put a "
                         "\"mark log\" closer to what the line checks",
                         Log::kCapacity));
    std::size_t count = 0;
    for (std::size_t i = std::size_t(logMark_ - oldest); i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) ++count;
    return count;
}

} // namespace umbra
