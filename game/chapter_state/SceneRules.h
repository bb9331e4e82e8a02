#pragma once

#include "engine/core/Game.h"
#include "engine/core/Math.h"
#include "game/audio/PersistentPlayer.h"
#include "game/saved_state/SavedState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

class SavedState_Of_Levels;

namespace rules {

// The restoration's numbered objects as the rule tables name them: B(i) is BeforeAction[i], A(i)
// AfterAction[i] and FL(i) FirstLoading[i].
struct Before {
    int index;
};
struct After {
    int index;
};
struct Cover {
    int index;
};
constexpr Before B(int i) {
    return {i};
}
constexpr After A(int i) {
    return {i};
}
constexpr Cover FL(int i) {
    return {i};
}

// Hero scales: facing right, and mirrored to face left.
inline constexpr Vec3 kFacingRight{1, 1, 1};
inline constexpr Vec3 kFacingLeft{-1, 1, 1};

// The floors the hero is placed on: the building of chapter three, scene 3 and scene 39.
inline constexpr float kBuildingFloor = -1.671906f;
inline constexpr float kScene3Floor = -2.181904f;
inline constexpr float kScene39Floor = 0.05512619f;

} // namespace rules

// The shortest arrays a rule table can work on: the highest index its rows use, plus one.
struct RuleArrayNeeds {
    int before = 0;
    int after = 0;
    int firstLoading = 0;
};

// What a row of a rule table does to one numbered object: the list ('B' BeforeAction, 'A' AfterAction,
// 'F' FirstLoading), the position, shown or hidden, and the conditions the row met on its way there.
struct RuleEffect {
    char list;
    int index;
    bool shown;
    std::string when;
    bool operator==(const RuleEffect&) const = default;
};

// What the rows of a scene's rule table act on: the restoration's numbered objects, the hero, the saved
// keys and the persistent players. Every effect returns the rules, so that a row reads as one line.
class SceneRules {
public:
    explicit SceneRules(SavedState_Of_Levels& restoration);

    // Runs `table` without a scene: every branch of its rows is taken once, and the effects are only
    // counted, to give the arrays the table needs.
    static RuleArrayNeeds dryRun(void (*table)(SceneRules&));
    // The same dry run, keeping each effect on a numbered object with the conditions that lead to it.
    static std::vector<RuleEffect> effects(void (*table)(SceneRules&));

    int key(keys::IntKey k) const;
    bool is(keys::IntKey k, int value) const;

    SceneRules& write(keys::IntKey k, int value);
    SceneRules& write(keys::StringKey k, std::string_view value);
    SceneRules& trace(keys::IntKey k);

    template <class... Items> SceneRules& show(Items... items) {
        (setActive(items, true), ...);
        return *this;
    }
    template <class... Items> SceneRules& hide(Items... items) {
        (setActive(items, false), ...);
        return *this;
    }
    SceneRules& showEveryFirstLoading();

    // World position and scale of the hero object; a row that names no scale keeps the hero's.
    SceneRules& heroTo(Vec3 position);
    SceneRules& heroScale(Vec3 scale);

    template <class Player> SceneRules& pause() {
        if (restoration_) pausePlayer<Player>(game());
        return *this;
    }
    template <class Player> SceneRules& resume() {
        if (restoration_) resumePlayer<Player>(game());
        return *this;
    }

    // Sets After_Action_Target and schedules After_Action_Enable, which shows that A element then.
    SceneRules& afterActionEnable(int target, double seconds);

private:
    // A dry run walks the tree of a table's conditions: each condition it meets is a choice between a few
    // outcomes; `path` holds the choices of this walk, extended with the first outcome past its end.
    struct DryRun {
        std::vector<int> path;
        std::vector<int> outcomes;
        std::size_t at = 0;
        RuleArrayNeeds needs;
        std::vector<std::string> met;               // the conditions of this walk so far
        std::vector<RuleEffect>* effects = nullptr; // kept when asked for
        int choose(int count);
        void effect(char list, int index, bool shown);
    };
    static void walk(void (*table)(SceneRules&), DryRun& dry);
    explicit SceneRules(DryRun& dry) : dry_(&dry) {}

    Game& game() const;
    void setActive(rules::Before b, bool on);
    void setActive(rules::After a, bool on);
    void setActive(rules::Cover c, bool on);

    SavedState_Of_Levels* restoration_ = nullptr;
    std::optional<SavedState> save_;
    DryRun* dry_ = nullptr;
};

} // namespace umbra
