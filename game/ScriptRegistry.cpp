#include "game/ScriptRegistry.h"

#include "engine/core/Registry.h"
#include "engine/scene/EngineRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/audio/BGmusic.h"
#include "game/audio/BGmusic_lvl_1_Creepy.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/links/ShareButton_CafeBazaar.h"
#include "game/links/ShareButton_Myket.h"
#include "game/menus/AlertMassageScene.h"
#include "game/menus/FirstLoading_Code.h"
#include "game/menus/FirstSceneIF.h"
#include "game/menus/Quit.h"

#include <mutex>

namespace umbra {

void registerGameScripts(Registry& r) {
    // Boot router, first-run notice, loading overlay and quit button.
    r.script<FirstSceneIF>("FirstSceneIF").field("LevelSave", &FirstSceneIF::LevelSave);
    r.script<AlertMassageScene>("AlertMassageScene")
        .method("ShowSubtitle", &AlertMassageScene::ShowSubtitle)
        .method("NextLevel", &AlertMassageScene::NextLevel)
        .method("Qorin_Part1_Url", &AlertMassageScene::Qorin_Part1_Url)
        .method("Quit", &AlertMassageScene::Quit);
    r.script<FirstLoading_Code>("FirstLoading_Code")
        .field("FirstLoading", &FirstLoading_Code::FirstLoading)
        .field("Loading_Close", &FirstLoading_Code::Loading_Close)
        .delayed("SetFalse", &FirstLoading_Code::SetFalse)
        .order(order::kFirst);
    r.script<Quit>("Quit").method("QuitTheGame", &Quit::QuitTheGame);

    // Share buttons: ShareText is the click they add to their own button, not a scene binding.
    r.script<ShareButton_CafeBazaar>("ShareButton_CafeBazaar")
        .field("shareButton", &ShareButton_CafeBazaar::shareButton)
        .delayed("ShareText", &ShareButton_CafeBazaar::ShareText)
        .method("ShareTextInAnroid", &ShareButton_CafeBazaar::ShareTextInAnroid);
    r.script<ShareButton_Myket>("ShareButton_Myket")
        .field("shareButton", &ShareButton_Myket::shareButton)
        .delayed("ShareText", &ShareButton_Myket::ShareText)
        .method("ShareTextInAnroid", &ShareButton_Myket::ShareTextInAnroid);

    // ---- chapter state: restoration, entry save and setters, found objects, collectibles ----
    r.script<SavedState_Of_Levels>("SavedState_Of_Levels")
        .field("BeforeAction", &SavedState_Of_Levels::BeforeAction)
        .field("AfterAction", &SavedState_Of_Levels::AfterAction)
        .field("DarvikCharacter", &SavedState_Of_Levels::DarvikCharacter)
        .field("SceneInBuildNumber", &SavedState_Of_Levels::SceneInBuildNumber)
        .field("Subs", &SavedState_Of_Levels::Subs)
        .field("FirstLoading_Enable", &SavedState_Of_Levels::FirstLoading_Enable)
        .field("FirstLoading", &SavedState_Of_Levels::FirstLoading)
        .field("FoundObject_Code", &SavedState_Of_Levels::FoundObject_Code)
        .field("Cameras", &SavedState_Of_Levels::Cameras)
        .field("Low_Graphic_Objects", &SavedState_Of_Levels::Low_Graphic_Objects)
        .field("Chapter_Number_Save", &SavedState_Of_Levels::Chapter_Number_Save)
        .field("After_Action_Target", &SavedState_Of_Levels::After_Action_Target)
        .method("Change_Graphics", &SavedState_Of_Levels::Change_Graphics)
        .order(order::kRestoration);
    r.script<FoundObjects>("FoundObjects");
    // ---- end of chapter state ----

    // ---- chapter menu, pause panel and settings ----
    // ---- end of chapter menu, pause panel and settings ----

    // ---- language, subtitles, scene hops, apparitions and time effects ----
    // ---- end of language, subtitles, scene hops ----

    // ---- puzzles of episode two ----
    // ---- end of puzzles ----

    // ---- episode one: menus, text tables ----
    // ---- end of episode one menus ----

    // ---- episode one: heroes ----
    // ---- end of episode one heroes ----

    // Persistent music and ambience players: the first copy of each becomes the run's shared player.
    r.script<BGmusic>("BGmusic");
    r.script<BGmusic_lvl_1_Mountain>("BGmusic_lvl_1_Mountain");
    r.script<BGmusic_lvl_1_Creepy>("BGmusic_lvl_1_Creepy");
    r.script<ZorevVideo_BG_Music>("ZorevVideo_BG_Music");
    r.script<BuidlingAmbient_1_Sound>("BuidlingAmbient_1_Sound");
    r.script<BuidlingAmbient_2_Sound>("BuidlingAmbient_2_Sound");
}

const Registry& gameRegistry() {
    static Registry registry;
    static std::once_flag once;
    std::call_once(once, [] {
        registerEngineComponents(registry);
        registerGameScripts(registry);
    });
    return registry;
}

} // namespace umbra
