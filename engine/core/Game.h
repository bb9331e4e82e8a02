#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/scene/BuildList.h"
#include "engine/time/GameTime.h"
#include "engine/time/Routines.h"
#include "engine/time/Scheduler.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace umbra {

class Registry;
class Store;
class Platform;
class PhysicsSystem;
class UiSystem;
class Gui;
class Animated;

struct GameOptions {
    std::uint32_t seed = 20261222;
};

// Draws of the game's random numbers; seeded, so that a run replays.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // An integer in [minInclusive, maxExclusive); the lower bound when the range is empty.
    int range(int minInclusive, int maxExclusive);
    float range(float minInclusive, float maxInclusive);

private:
    std::mt19937 engine_;
};

// One run of the game, from launch to quit: the objects of the running scene and of the objects that
// survive loads, time, delayed calls, routines, physics, interface and the settings that outlive a scene.
class Game {
public:
    Game(const Registry& registry, Store& store, Platform& platform, BuildList buildList,
         GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Scenes. `loadScene` happens at the end of the frame; the last request of a frame wins. An index
    // outside the build list is an error and play stays in the current scene.
    void loadScene(int buildIndex);
    // Instantiates a scene now (the first scene of a launch). Throws SceneError on a bad file.
    void startScene(int buildIndex);
    int currentSceneIndex() const { return currentScene_; }
    const BuildList& buildList() const { return buildList_; }
    std::optional<int> pendingLoad() const { return pendingLoad_; }

    // One frame of `unscaledSeconds` of real time.
    void frame(double unscaledSeconds);

    // Objects.
    // An object that is not yet part of the game (the scene loader stages a whole scene first).
    std::shared_ptr<GameObject> makeObject(std::string name);
    void destroy(GameObject& obj);
    // Objects in creation order (scene file order), surviving objects first.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* findPath(std::string_view path) const;
    Component* findFirst(const ClassInfo& cls, int nth = 1) const;
    template <class T> T* findFirst() const {
        for (Script* s : scripts_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    // Adopts objects made by the scene loader, then runs their creation steps.
    void adopt(std::vector<std::shared_ptr<GameObject>> objects);

    // A class's one shared instance (the music players): it belongs to this run of the game.
    template <class T> T* sharedInstance() const {
        auto it = shared_.find(typeid(T));
        if (it == shared_.end() || it->second.object.expired()) return nullptr;
        return static_cast<T*>(it->second.component);
    }
    template <class T> void setSharedInstance(T* c) {
        shared_[typeid(T)] = {c ? c->gameObject().weak_from_this() : std::weak_ptr<GameObject>(), c};
    }

    // Time.
    const GameTime& time() const { return time_; }
    void setTimeScale(double scale) { time_.timeScale = scale; }
    double timeScale() const { return time_.timeScale; }
    Scheduler& scheduler() { return scheduler_; }
    Routines& routines() { return routines_; }
    static constexpr double kFixedStep = 0.02;

    // Settings that outlive a scene.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v; }
    int layerByName(std::string_view name) const;
    const std::string& layerName(int layer) const;

    // Focus and quit. Losing focus and quitting commit the store with a full sync.
    void setFocus(bool focused);
    bool focused() const { return focused_; }
    void quit();
    bool quitRequested() const { return quit_; }

    const Registry& registry() const { return registry_; }
    Store& store() { return store_; }
    Platform& platform() { return platform_; }
    PhysicsSystem& physics() { return *physics_; }
    UiSystem& ui() { return *ui_; }
    Random& random() { return random_; }

    // Clips and timelines that advance in the animation phase while their objects are active.
    void addAnimated(Animated* a);
    void removeAnimated(Animated* a);

    // The interface draw of every running script (the frame-time overlay draws here).
    void drawGui(Gui& gui);

private:
    void runPendingStarts();
    void instantiate(int buildIndex);
    void unloadScene();
    void removeDestroyed();
    void removeObjects(const std::vector<GameObject*>& doomed);
    template <class F> void forEachRunning(F&& f);

    const Registry& registry_;
    Store& store_;
    Platform& platform_;
    BuildList buildList_;
    GameTime time_;
    Scheduler scheduler_;
    Routines routines_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<UiSystem> ui_;
    Random random_;

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Script*> scripts_; // by execution order, then creation
    std::vector<Script*> unstarted_;
    std::vector<Animated*> animated_;
    std::uint64_t nextSerial_ = 0;
    bool destroyPending_ = false;

    struct Shared {
        std::weak_ptr<GameObject> object;
        Component* component = nullptr;
    };
    std::unordered_map<std::type_index, Shared> shared_;

    int currentScene_ = -1;
    std::optional<int> pendingLoad_;
    double physicsAccumulator_ = 0;
    int targetFrameRate_ = -1;
    int qualityLevel_ = 1;
    float listenerVolume_ = 1;
    bool focused_ = true;
    // The first frame tells every script that the game has focus, as a launch does.
    std::optional<bool> focusEvent_ = true;
    bool quit_ = false;
};

} // namespace umbra
