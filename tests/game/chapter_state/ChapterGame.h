#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/EngineRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/ScriptRegistry.h"
#include "game/saved_state/SavedState.h"
#include "tests/game/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace umbra::test {

// Stands in for the hero of a chapter scene, which starts first: it reads "ArrivedInWaterWell" as the
// hero does and writes "LevelSave" = Level_Number when that is set.
class HeroStandIn : public Script {
public:
    int Level_Number = 0;
    int ArrivedInWaterWellSeen = -1;

    void start() override {
        SavedState save(game().store());
        ArrivedInWaterWellSeen = save.get(keys::ArrivedInWaterWell);
        if (Level_Number != 0) save.set(keys::LevelSave, Level_Number);
    }

    static void describe(ClassBuilder<HeroStandIn>& b) { b.UMBRA_FIELD(Level_Number).order(order::kFirst); }
};

inline const Registry& chapterTestRegistry() {
    static Registry r;
    static const bool done = [] {
        registerEngineComponents(r);
        registerGameScripts(r);
        r.UMBRA_SCRIPT(HeroStandIn);
        return true;
    }();
    (void)done;
    return r;
}

// Episode two over the chapter-state fixture scenes, with the hero stand-in registered.
struct ChapterGame : TestGame<HeadlessPlatform> {
    ChapterGame()
        : TestGame(
              BuildList::load(std::string(UMBRA_TEST_DIR) + "/fixtures/chapter_state/episode2/build.json"),
              chapterTestRegistry()) {
        log().clear();
    }
    AudioSource& sound(std::string_view path) { return script<AudioSource>(path); }
};

// The found-objects panel of a test that needs only its hint, "/Hint" reading "old": the slots, targets and
// sounds that the panel's check asks for are one spare object.
inline constexpr std::string_view kHintPanel =
    R"({"name": "Hint", "components": [{"type": "Text", "text": "old"}]},
    {"name": "Spare", "active": false,
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "FrameAnimator"}, {"type": "AudioSource"}]},
    {"name": "Panel", "components": [{"type": "FoundObjects", "Target_Help_Text": "/Hint",
        "ObjectsButtons": ["/Spare", "/Spare", "/Spare", "/Spare"],
        "ObjectsImages": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"],
        "WrongButtonSelect": ["/Spare", "/Spare", "/Spare", "/Spare"],
        "FullObjectAfterSelect": ["/Spare", "/Spare", "/Spare", "/Spare", "/Spare", "/Spare"],
        "SemiObjectBeforeSelect": ["/Spare", "/Spare", "/Spare", "/Spare"],
        "SetObjectsSound": ["/Spare", "/Spare", "/Spare", "/Spare"]}]})";

// The six persistent players, each a root object named after its class, playing a looping track.
inline constexpr std::string_view kPlayersScene = R"({"objects": [
    {"name": "BGmusic", "components": [{"type": "BGmusic"},
        {"type": "AudioSource", "clip": "bg", "loop": true, "playOnEnable": true}]},
    {"name": "BGmusic_lvl_1_Mountain", "components": [{"type": "BGmusic_lvl_1_Mountain"},
        {"type": "AudioSource", "clip": "mountain", "loop": true, "playOnEnable": true}]},
    {"name": "BGmusic_lvl_1_Creepy", "components": [{"type": "BGmusic_lvl_1_Creepy"},
        {"type": "AudioSource", "clip": "creepy", "loop": true, "playOnEnable": true}]},
    {"name": "ZorevVideo_BG_Music", "components": [{"type": "ZorevVideo_BG_Music"},
        {"type": "AudioSource", "clip": "zorev", "loop": true, "playOnEnable": true}]},
    {"name": "BuidlingAmbient_1_Sound", "components": [{"type": "BuidlingAmbient_1_Sound"},
        {"type": "AudioSource", "clip": "ambient1", "loop": true, "playOnEnable": true}]},
    {"name": "BuidlingAmbient_2_Sound", "components": [{"type": "BuidlingAmbient_2_Sound"},
        {"type": "AudioSource", "clip": "ambient2", "loop": true, "playOnEnable": true}]}]})";

// A scene with the restoration of `scene`: a hero at (7, 7, 7) with scale (2, 2, 2), `before` objects
// B0..., `after` objects A0..., `covers` loading covers FL0... and `subs` subtitles Sub0..., each a root
// object of that name.
struct RestorationSetup {
    int scene = 0;
    int before = 0;
    int after = 0;
    int covers = 2;
    int subs = 2;
    bool objectsActive = true;
    bool coversActive = true;
    int firstLoadingEnable = 1;
    // More fields of the restoration and more objects, each list starting with a comma.
    std::string restorationFields = {};
    std::string extraObjects = {};
    // The components of B0, a JSON list.
    std::string b0Components = {};
};

inline std::string restorationScene(const RestorationSetup& s) {
    std::string objects = R"({"name": "Hero", "position": [7, 7, 7], "scale": [2, 2, 2]})";
    auto add = [&](std::string_view prefix, int n, bool active) {
        std::string paths;
        for (int i = 0; i < n; ++i) {
            std::string components = prefix == "B" && i == 0 && !s.b0Components.empty()
                                         ? ", \"components\": " + s.b0Components
                                         : "";
            objects += fmt::format(R"(, {{"name": "{}{}", "active": {}{}}})", prefix, i, active, components);
            paths += fmt::format(R"({}"/{}{}")", i ? ", " : "", prefix, i);
        }
        return "[" + paths + "]";
    };
    std::string before = add("B", s.before, s.objectsActive);
    std::string after = add("A", s.after, s.objectsActive);
    std::string covers = add("FL", s.covers, s.coversActive);
    std::string subs = add("Sub", s.subs, true);
    return fmt::format(R"({{"objects": [{}{},
        {{"name": "Restoration", "components": [{{"type": "SavedState_Of_Levels", "SceneInBuildNumber": {},
          "BeforeAction": {}, "AfterAction": {}, "DarvikCharacter": "/Hero", "Subs": {},
          "FirstLoading_Enable": {}, "FirstLoading": {}{}}}]}}]}})",
                       objects, s.extraObjects, s.scene, before, after, subs, s.firstLoadingEnable, covers,
                       s.restorationFields);
}

} // namespace umbra::test
