/*
 * Runs the game frame by frame over a list of objects and an ordered list of their scripts. frame
 * moves the clocks on, then takes input, physics, updates, animation, delayed calls and routines
 * in turn, starting newly ready scripts after each. Destroying an object or asking for a scene
 * only leaves a mark, which is acted on at the end of the frame. Scenes come in through adopt and
 * go out through removeObjects, which keep the object and script lists in step.
 */
#include "engine/core/Game.h"

#include "engine/animation/Animated.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

namespace {
// Lower execution order runs first, with 0 for a script without class info; ties go to the object
// created earlier.
bool runsBefore(const Script* a, const Script* b) {
    int oa = a->classInfo() ? a->classInfo()->executionOrder : 0;
    int ob = b->classInfo() ? b->classInfo()->executionOrder : 0;
    if (oa != ob) return oa < ob;
    return a->gameObject().serial() < b->gameObject().serial();
}
} // namespace

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
}

// The physics and interface systems get a reference to a game whose later members, such as
// objects_, are not yet constructed, so their constructors must not use those.
Game::Game(const Registry& registry, Store& store, Platform& platform, BuildList buildList,
           GameOptions options)
    : registry_(registry), store_(store), platform_(platform), buildList_(std::move(buildList)),
      physics_(std::make_unique<PhysicsSystem>(*this)), ui_(std::make_unique<UiSystem>(*this)),
      random_(options.seed) {
    routines_.setTime(&time_);
}

Game::~Game() {
    // Removes the objects here, so that their onRemoved calls run while all members of the game
    // still exist.
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        all.push_back(o.get());
    removeObjects(all);
}

int Game::layerByName(std::string_view name) const {
    const auto& layers = registry_.layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return int(i);
    return -1;
}

const std::string& Game::layerName(int layer) const {
    // Static, so that the returned reference stays valid when the layer is out of range.
    static const std::string none;
    const auto& layers = registry_.layers();
    return layer >= 0 && std::size_t(layer) < layers.size() ? layers[std::size_t(layer)] : none;
}

void Game::loadScene(int buildIndex) {
    if (!buildList_.scenePath(buildIndex)) {
        log().error(fmt::format("scene {} is not in the build list of episode {} (0-{}); staying in scene {}",
                                buildIndex, buildList_.episode, buildList_.size() - 1, currentScene_));
        return;
    }
    pendingLoad_ = buildIndex;
}

void Game::startScene(int buildIndex) {
    if (!buildList_.scenePath(buildIndex))
        throw SceneError(fmt::format("scene {} is not in the build list of episode {} (0-{})", buildIndex,
                                     buildList_.episode, buildList_.size() - 1));
    instantiate(buildIndex);
}

void Game::instantiate(int buildIndex) {
    SceneLoader loader(registry_);
    // Loads the new scene before unloading the old one: if the file is bad, SceneError leaves here
    // with the running scene untouched.
    auto staged = loader.load(*buildList_.scenePath(buildIndex), *this);
    unloadScene();
    // Set between the two steps, so onRemoved still sees the old index and awake sees the new one.
    currentScene_ = buildIndex;
    adopt(std::move(staged));
}

void Game::adopt(std::vector<std::shared_ptr<GameObject>> staged) {
    std::vector<Script*> fresh;
    // All objects and scripts are listed before any creation step runs, so an awake can already
    // find the objects that come later in the scene.
    for (auto& o : staged) {
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Script*>(c.get())) fresh.push_back(s);
        objects_.push_back(std::move(o));
    }
    for (Script* s : fresh) {
        // Inserting at the upper bound keeps scripts_ sorted without sorting it again.
        scripts_.insert(std::upper_bound(scripts_.begin(), scripts_.end(), s, runsBefore), s);
        unstarted_.push_back(s);
    }
    // Creation steps in file order, engine components woken as their objects come alive.
    for (std::size_t i = objects_.size() - staged.size(); i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.activeInHierarchy()) continue;
        for (auto& c : o.components()) {
            if (auto* s = dynamic_cast<Script*>(c.get())) {
                // A script switched off or on an inactive object is not woken here;
                // runPendingStarts wakes it just before its start.
                if (!s->awoken_ && s->enabled()) {
                    s->awoken_ = true;
                    s->awake();
                }
            } else if (c->enabled() && o.activeInHierarchy()) {
                c->onActivated();
            }
        }
    }
    runPendingStarts();
}

std::shared_ptr<GameObject> Game::makeObject(std::string name) {
    return std::make_shared<GameObject>(*this, std::move(name), nextSerial_++);
}

void Game::destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    // Children are marked too, so a whole branch goes in the same removal. The mark also ends a
    // repeated call at once.
    obj.destroyed_ = true;
    destroyPending_ = true;
    for (GameObject* c : obj.children())
        destroy(*c);
}

GameObject* Game::findPath(std::string_view path) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->path() == path) return o.get();
    return nullptr;
}

Component* Game::findFirst(const ClassInfo& cls, int nth) const {
    // nth counts from 1: with 2, the first match lowers it to 1 and the second to 0, which is the
    // one returned.
    for (const auto& o : objects_)
        for (const auto& c : o->components())
            if (c->classInfo() == &cls && --nth == 0) return c.get();
    return nullptr;
}

void Game::runPendingStarts() {
    // Repeats until nothing is ready, because a start may activate further scripts. Working on a
    // copy lets those calls add to unstarted_.
    while (true) {
        std::vector<Script*> ready;
        for (Script* s : unstarted_)
            if (s->isActiveAndEnabled()) ready.push_back(s);
        if (ready.empty()) return;
        std::stable_sort(ready.begin(), ready.end(), runsBefore);
        for (Script* s : ready) {
            // Checked again, since an earlier script of this batch may have switched this one off;
            // it then stays in unstarted_ for later.
            if (s->started_ || !s->isActiveAndEnabled()) continue;
            if (!s->awoken_) {
                s->awoken_ = true;
                s->awake();
            }
            s->started_ = true;
            s->start();
        }
        std::erase_if(unstarted_, [](const Script* s) { return s->started_; });
    }
}

template <class F> void Game::forEachRunning(F&& f) {
    // The count is taken first and the scripts are reached by index, so a callback that adds
    // scripts neither breaks the loop nor lengthens it.
    const std::size_t n = scripts_.size();
    for (std::size_t i = 0; i < n && i < scripts_.size(); ++i) {
        Script* s = scripts_[i];
        if (s->started_ && !s->gameObject().destroyed() && s->isActiveAndEnabled()) f(*s);
    }
}

void Game::frame(double unscaledSeconds) {
    time_.unscaledDelta = unscaledSeconds;
    time_.deltaTime = unscaledSeconds * time_.timeScale;
    time_.unscaled += unscaledSeconds;
    time_.scaled += time_.deltaTime;
    ++time_.frame;
    scheduler_.setNow(time_.scaled);

    // (1) input and the bindings it fires, focus changes
    if (focusEvent_) {
        // The event is cleared before the scripts hear of it, so a focus change made by one of
        // them is kept for the next frame.
        bool f = *focusEvent_;
        focusEvent_.reset();
        forEachRunning([&](Script& s) { s.onFocus(f); });
    }
    ui_->dispatch();
    runPendingStarts();

    // (2) fixed physics steps on scaled time
    physicsAccumulator_ += time_.deltaTime;
    // What is left over carries to the next frame: from 0.05 s two steps of 0.02 run and 0.01
    // stays. The epsilon lets a sum that rounding left just short of a step still count.
    while (physicsAccumulator_ + GameTime::kEpsilon >= kFixedStep) {
        physicsAccumulator_ -= kFixedStep;
        forEachRunning([](Script& s) { s.fixedUpdate(); });
        physics_->step(float(kFixedStep));
        runPendingStarts();
    }

    // (3) frame steps
    forEachRunning([](Script& s) { s.update(); });
    runPendingStarts();

    // (4) clips and timelines
    for (std::size_t i = 0; i < animated_.size(); ++i)
        if (animated_[i]) animated_[i]->advance(time_.deltaTime);
    std::erase(animated_, nullptr);
    runPendingStarts();

    // (5) delayed calls
    scheduler_.runDue(time_);
    runPendingStarts();

    // (6) waiting routines
    routines_.resumeDue(time_);
    runPendingStarts();

    // (7) end of frame
    removeDestroyed();
    if (pendingLoad_) {
        int next = *pendingLoad_;
        // Cleared before loading, so a failed load is not tried again each frame, and a request
        // made while the new scene starts is kept for the next frame.
        pendingLoad_.reset();
        try {
            instantiate(next);
        } catch (const SceneError& e) {
            log().error(
                fmt::format("scene {} not loaded, staying in scene {}: {}", next, currentScene_, e.what()));
        }
    }
    store_.commit();
}

void Game::unloadScene() {
    std::vector<GameObject*> doomed;
    for (auto& o : objects_) {
        // The topmost parent decides for its whole branch, so a child is never parted from a
        // surviving root.
        const GameObject* root = o.get();
        while (root->parent())
            root = root->parent();
        if (!root->survivesLoads()) doomed.push_back(o.get());
    }
    removeObjects(doomed);
}

void Game::removeDestroyed() {
    if (!destroyPending_) return;
    // Cleared before the removal, so a destroy called from an onRemoved sets it again and is
    // handled next frame.
    destroyPending_ = false;
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
        if (o->destroyed()) doomed.push_back(o.get());
    removeObjects(doomed);
}

void Game::removeObjects(const std::vector<GameObject*>& doomed) {
    if (doomed.empty()) return;
    std::unordered_map<const GameObject*, bool> gone;
    for (GameObject* o : doomed)
        gone[o] = true;
    // Every onRemoved runs before anything is taken out, so a component can still reach the other
    // doomed objects.
    for (GameObject* o : doomed)
        for (auto& c : o->components())
            c->onRemoved();
    auto isGone = [&](const Script* s) { return gone.count(&s->gameObject()) != 0; };
    std::erase_if(scripts_, isGone);
    std::erase_if(unstarted_, isGone);
    // Only a surviving parent has to let go of its child; a doomed parent goes along with it.
    for (GameObject* o : doomed)
        if (o->parent() && !gone.count(o->parent())) o->parent()->detachChild(o);
    std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) { return gone.count(o.get()) != 0; });
}

void Game::setFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    focusEvent_ = focused;
    // The store is written at once, while the scripts hear of the change only in the next frame.
    if (!focused) store_.commit(Durability::Full);
}

void Game::quit() {
    // Only sets a flag: the current frame runs on to its end, and the caller of frame has to check
    // quitRequested.
    quit_ = true;
    store_.commit(Durability::Full);
}

void Game::addAnimated(Animated* a) {
    if (std::find(animated_.begin(), animated_.end(), a) == animated_.end()) animated_.push_back(a);
}

void Game::removeAnimated(Animated* a) {
    // Nulls the entry instead of erasing it, so the indices of the animation loop in frame stay
    // right when an advance removes something.
    std::replace(animated_.begin(), animated_.end(), a, static_cast<Animated*>(nullptr));
}

void Game::drawGui(Gui& gui) {
    forEachRunning([&](Script& s) { s.onGui(gui); });
}

} // namespace umbra
