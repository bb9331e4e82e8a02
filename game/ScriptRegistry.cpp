#include "game/ScriptRegistry.h"

#include "engine/core/Registry.h"
#include "engine/scene/EngineRegistry.h"
#include "game/ExecutionOrder.h"
#include "game/audio/BGmusic.h"
#include "game/audio/BGmusic_lvl_1_Creepy.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/BuidlingAmbient_2_Sound.h"
#include "game/audio/BuildingAmbient_Pasuse.h"
#include "game/audio/Scary_Ambient_Play.h"
#include "game/audio/Scary_Park_Ambient_Play.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "game/chapter_state/Death_Number.h"
#include "game/chapter_state/Fallen_In_Sea_LevelSave.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/chapter_state/FoundObjectsAnimation_Destroy.h"
#include "game/chapter_state/Game_Target_Text.h"
#include "game/chapter_state/Gem_Take_Save.h"
#include "game/chapter_state/HandPrint_Found.h"
#include "game/chapter_state/Park_Gear.h"
#include "game/chapter_state/SavedState_Of_Levels.h"
#include "game/chapter_state/SceneRuleTables.h"
#include "game/chapter_state/SecondGem_Death_Number.h"
#include "game/cutscenes/Belor_Evry_Where.h"
#include "game/cutscenes/Belor_Timeline.h"
#include "game/cutscenes/DarkPark_36_Captured_Darvik.h"
#include "game/cutscenes/DarkPark_36_Coming_Cutscene.h"
#include "game/cutscenes/DarkPark_36_First_Code.h"
#include "game/cutscenes/DarkPark_36_Kicked_Darvik.h"
#include "game/cutscenes/DarkPark_Running.h"
#include "game/cutscenes/End_Of_Level1_Park.h"
#include "game/cutscenes/End_System_Call.h"
#include "game/cutscenes/GoTo_AdminRoom_Scene.h"
#include "game/cutscenes/GoTo_CentryBuildingFullShot_Scene.h"
#include "game/cutscenes/GoTo_MirrorInDark_Scene.h"
#include "game/cutscenes/GoTo_ServerRoom_Scene.h"
#include "game/cutscenes/GoTo_Zorev_FirstScene.h"
#include "game/cutscenes/Go_To_Target_Scene.h"
#include "game/cutscenes/Level_1_36_Captured_Darvik.h"
#include "game/cutscenes/Mansion_36_Captured_Darvik.h"
#include "game/cutscenes/Moveable_Platform_1.h"
#include "game/cutscenes/Moveable_Platform_2.h"
#include "game/cutscenes/Moveable_Platform_End_Zorev_Movie.h"
#include "game/cutscenes/NormalMotion_Zorev_Video.h"
#include "game/cutscenes/Phone_Booth_End.h"
#include "game/cutscenes/Slowmotion_End_Choice.h"
#include "game/cutscenes/Slowmotion_Zorev_Video.h"
#include "game/cutscenes/Subtitels.h"
#include "game/cutscenes/Time_Stop.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/DarvikCharacter2.h"
#include "game/hero/DarvikCharacter_Level2.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/hero/Level4_DarkHand1.h"
#include "game/hero/TriggerTags.h"
#include "game/language/FarsiText.h"
#include "game/links/ShareButton_CafeBazaar.h"
#include "game/links/ShareButton_Myket.h"
#include "game/menus/AlertMassageScene.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/FirstLoading_Code.h"
#include "game/menus/FirstSceneIF.h"
#include "game/menus/GameLogoMenu.h"
#include "game/menus/GraphicSetteings.h"
#include "game/menus/HelpButtons.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menu.h"
#include "game/menus/Pause_Panel.h"
#include "game/menus/Quit.h"
#include "game/menus/Set_120_Fps.h"
#include "game/menus/Set_60_Fps.h"
#include "game/puzzles/All_Books_Fixed.h"
#include "game/puzzles/All_Cables_Fixed.h"
#include "game/puzzles/All_Masks_Fixed.h"
#include "game/puzzles/CircleSymbolPuzzle.h"
#include "game/puzzles/DarkPark_Codes.h"
#include "game/puzzles/DarkPark_Garden_Room.h"
#include "game/puzzles/DragAndDrop_Test.h"
#include "game/puzzles/HeartBeat_QTE.h"
#include "game/puzzles/HeartBeat_Track.h"
#include "game/puzzles/HourHand_Clock_Puzzle.h"
#include "game/puzzles/HourHand_Rotation_Clock_Puzzle.h"
#include "game/puzzles/Movable_Masks.h"
#include "game/puzzles/PuzzlePieces.h"
#include "game/puzzles/ServerDirection.h"
#include "game/puzzles/ServerPuzzle.h"
#include "game/puzzles/Server_Attack_Code.h"
#include "game/puzzles/SunSymbolPuzzle.h"
#include "game/puzzles/Wall_Candle_Puzzle.h"
#include "game/puzzles/WarningTape.h"

#include <mutex>

namespace umbra {

void registerGameScripts(Registry& r) {
    // The layers the game's scenes and cameras name, by index.
    r.setLayers({"Default", "TransparentFX", "Ignore Raycast", "Player", "Water", "UI", "Background",
                 "Foreground", "For_PostProcessing"});
    // Boot router, first-run notice, loading overlay and quit button.
    r.UMBRA_SCRIPT(FirstSceneIF);
    r.UMBRA_SCRIPT(AlertMassageScene);
    r.UMBRA_SCRIPT(FirstLoading_Code);
    r.UMBRA_SCRIPT(Quit);

    // Share buttons.
    r.UMBRA_SCRIPT(ShareButton_CafeBazaar);
    r.UMBRA_SCRIPT(ShareButton_Myket);

    // ---- chapter state: restoration, entry save and setters, found objects, collectibles ----
    r.UMBRA_SCRIPT(SavedState_Of_Levels);
    r.UMBRA_SCRIPT(FoundObjects);
    r.UMBRA_SCRIPT(Game_Target_Text);
    r.UMBRA_SCRIPT(FoundObjectsAnimation_Destroy);
    r.UMBRA_SCRIPT(HandPrint_Found);
    r.UMBRA_SCRIPT(Park_Gear);
    r.UMBRA_SCRIPT(Gem_Take_Save);
    r.UMBRA_SCRIPT(Death_Number);
    r.UMBRA_SCRIPT(SecondGem_Death_Number);
    r.UMBRA_SCRIPT(Fallen_In_Sea_LevelSave);

    // ---- chapter menu, pause panel and settings ----
    r.UMBRA_SCRIPT(Menu);
    r.UMBRA_SCRIPT(Pause_Panel);
    r.UMBRA_SCRIPT(GraphicSetteings);
    r.UMBRA_SCRIPT(Set_120_Fps);
    r.UMBRA_SCRIPT(Set_60_Fps);
    // The overlay's text, stopwatch and last frame are its own, not scene fields.
    r.UMBRA_SCRIPT(FPSDisplay);
    r.UMBRA_SCRIPT(HelpButtons);

    // ---- language, subtitles, scene hops, apparitions and time effects ----
    r.UMBRA_SCRIPT(FarsiText);
    r.UMBRA_SCRIPT(Subtitels);
    // Hops act in their start step: shown at the end of a cutscene, they change scene in that frame.
    r.UMBRA_SCRIPT(GoTo_Zorev_FirstScene);
    r.UMBRA_SCRIPT(GoTo_AdminRoom_Scene);
    r.UMBRA_SCRIPT(GoTo_ServerRoom_Scene);
    r.UMBRA_SCRIPT(GoTo_MirrorInDark_Scene);
    r.UMBRA_SCRIPT(GoTo_CentryBuildingFullShot_Scene);
    r.UMBRA_SCRIPT(Go_To_Target_Scene);
    r.UMBRA_SCRIPT(DarkPark_36_Captured_Darvik);
    r.UMBRA_SCRIPT(DarkPark_36_Coming_Cutscene);
    r.UMBRA_SCRIPT(DarkPark_36_Kicked_Darvik);
    r.UMBRA_SCRIPT(DarkPark_Running);
    r.UMBRA_SCRIPT(DarkPark_36_First_Code);
    r.UMBRA_SCRIPT(End_Of_Level1_Park);
    r.UMBRA_SCRIPT(Phone_Booth_End);
    r.UMBRA_SCRIPT(End_System_Call);
    r.UMBRA_SCRIPT(Mansion_36_Captured_Darvik);
    r.UMBRA_SCRIPT(Level_1_36_Captured_Darvik);
    // Apparitions, moving platforms and time effects.
    r.UMBRA_SCRIPT(Belor_Evry_Where);
    r.UMBRA_SCRIPT(Belor_Timeline);
    r.UMBRA_SCRIPT(Moveable_Platform_1);
    r.UMBRA_SCRIPT(Moveable_Platform_2);
    r.UMBRA_SCRIPT(Moveable_Platform_End_Zorev_Movie);
    r.UMBRA_SCRIPT(Slowmotion_End_Choice);
    r.UMBRA_SCRIPT(Slowmotion_Zorev_Video);
    r.UMBRA_SCRIPT(NormalMotion_Zorev_Video);
    r.UMBRA_SCRIPT(Time_Stop);

    // ---- puzzles of episode two ----
    // Drag-to-slot puzzles: the loose pictures follow the finger; each piece script places its piece the
    // moment it touches its own slot; the checkers watch the saved counters.
    r.UMBRA_SCRIPT(DragAndDrop_Test);
    r.UMBRA_SCRIPT(Movable_Masks);
    r.UMBRA_SCRIPT(Book_Puzzle_1);
    r.UMBRA_SCRIPT(Book_Puzzle_2);
    r.UMBRA_SCRIPT(Book_Puzzle_3);
    r.UMBRA_SCRIPT(Book_Puzzle_4);
    r.UMBRA_SCRIPT(Cable_Puzzle_Blue);
    r.UMBRA_SCRIPT(Cable_Puzzle_Orange);
    r.UMBRA_SCRIPT(Cable_Puzzle_Gray);
    r.UMBRA_SCRIPT(Cable_Puzzle_Purple);
    r.UMBRA_SCRIPT(Cable_Puzzle_Yellow);
    r.UMBRA_SCRIPT(Mask_Puzzle_Belor);
    r.UMBRA_SCRIPT(Mask_Puzzle_BelorFather);
    r.UMBRA_SCRIPT(Mask_Puzzle_DarvikFather);
    r.UMBRA_SCRIPT(Mask_Puzzle_DarvikSis);
    r.UMBRA_SCRIPT(Mask_Puzzle_Yelva);
    r.UMBRA_SCRIPT(All_Books_Fixed);
    r.UMBRA_SCRIPT(All_Cables_Fixed);
    r.UMBRA_SCRIPT(All_Masks_Fixed);

    // The server room: the power-routing panel and the arrow that only turns.
    r.UMBRA_SCRIPT(ServerPuzzle);
    r.UMBRA_SCRIPT(ServerDirection);

    // The server attack; the hero swaps the strike buttons.
    r.UMBRA_SCRIPT(Server_Attack_Code);

    // Sun symbols, the clock and its hands, the wall candles.
    r.UMBRA_SCRIPT(SunSymbolPuzzle);
    r.UMBRA_SCRIPT(CircleSymbolPuzzle);
    r.UMBRA_SCRIPT(HourHand_Clock_Puzzle);
    r.UMBRA_SCRIPT(HourHand_Rotation_Clock_Puzzle);
    r.UMBRA_SCRIPT(Wall_Candle_Puzzle);

    // The heartbeat event, its losing line and the motion of its track.
    r.UMBRA_SCRIPT(DarkPark_Garden_Room);
    r.UMBRA_SCRIPT(HeartBeat_QTE);
    r.UMBRA_SCRIPT(HeartBeat_Track);

    // The dark park: the sirens and the lighter, the warning tape, and the panels' open and close buttons.
    r.UMBRA_SCRIPT(DarkPark_Codes);
    r.UMBRA_SCRIPT(WarningTape);

    // ---- episode one: menus, text tables ----
    r.UMBRA_SCRIPT(GameLogoMenu);
    r.UMBRA_SCRIPT(MainMenu);

    // ---- episode one: heroes ----
    // The heroes take their own body and skeleton when the scene starts; those are not scene fields.
    r.UMBRA_SCRIPT(DarvikCharacter);
    r.UMBRA_SCRIPT(DarvikCharacter_Level2);
    // LampButtonInt and PowerOutlotInt are made when a level-four scene starts.
    r.UMBRA_SCRIPT(DarvikCharacter2);
    r.UMBRA_SCRIPT(Level4_DarkHand1);

    // ---- episode two hero ----
    r.UMBRA_SCRIPT(DarvikCharacter_Part2);

    // Persistent music and ambience players: the first copy of each becomes the run's shared player.
    r.UMBRA_SCRIPT(BGmusic);
    r.UMBRA_SCRIPT(BGmusic_lvl_1_Mountain);
    r.UMBRA_SCRIPT(BGmusic_lvl_1_Creepy);
    r.UMBRA_SCRIPT(ZorevVideo_BG_Music);
    r.UMBRA_SCRIPT(BuidlingAmbient_1_Sound);
    r.UMBRA_SCRIPT(BuidlingAmbient_2_Sound);
    // Control scripts that pause, resume or restart the players when their objects become active.
    r.UMBRA_SCRIPT(BuildingAmbient_Pasuse);
    r.UMBRA_SCRIPT(Scary_Park_Ambient_Play);
    r.UMBRA_SCRIPT(Scary_Park_Ambient_Play_2);
    r.UMBRA_SCRIPT(Scary_Park_Ambient_Play_3);
    r.UMBRA_SCRIPT(Scary_Ambient_Play);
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
