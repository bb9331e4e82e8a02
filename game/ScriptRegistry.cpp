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
#include "game/audio/Scary_Park_Ambient_Play_2.h"
#include "game/audio/Scary_Park_Ambient_Play_3.h"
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
#include "game/puzzles/Book_Puzzle_1.h"
#include "game/puzzles/Book_Puzzle_2.h"
#include "game/puzzles/Book_Puzzle_3.h"
#include "game/puzzles/Book_Puzzle_4.h"
#include "game/puzzles/Cable_Puzzle_Blue.h"
#include "game/puzzles/Cable_Puzzle_Gray.h"
#include "game/puzzles/Cable_Puzzle_Orange.h"
#include "game/puzzles/Cable_Puzzle_Purple.h"
#include "game/puzzles/Cable_Puzzle_Yellow.h"
#include "game/puzzles/CircleSymbolPuzzle.h"
#include "game/puzzles/DarkPark_Codes.h"
#include "game/puzzles/DarkPark_Garden_Room.h"
#include "game/puzzles/DragAndDrop_Test.h"
#include "game/puzzles/HeartBeat_QTE.h"
#include "game/puzzles/HeartBeat_Track.h"
#include "game/puzzles/HourHand_Clock_Puzzle.h"
#include "game/puzzles/HourHand_Rotation_Clock_Puzzle.h"
#include "game/puzzles/Mask_Puzzle_Belor.h"
#include "game/puzzles/Mask_Puzzle_BelorFather.h"
#include "game/puzzles/Mask_Puzzle_DarvikFather.h"
#include "game/puzzles/Mask_Puzzle_DarvikSis.h"
#include "game/puzzles/Mask_Puzzle_Yelva.h"
#include "game/puzzles/Movable_Masks.h"
#include "game/puzzles/ServerDirection.h"
#include "game/puzzles/ServerPuzzle.h"
#include "game/puzzles/Server_Attack_Code.h"
#include "game/puzzles/SunSymbolPuzzle.h"
#include "game/puzzles/Wall_Candle_Puzzle.h"
#include "game/puzzles/WarningTape.h"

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
    // The restoration starts right after the hero, the loading overlay and the menu, and before every
    // other script, so that its rules hide before-objects before their own scripts start.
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
        .method("After_Action_Enable", &SavedState_Of_Levels::After_Action_Enable)
        .method("First_Save_Game", &SavedState_Of_Levels::First_Save_Game)
        .method("Change_Graphics", &SavedState_Of_Levels::Change_Graphics)
        .method("HandelFounded_Set", &SavedState_Of_Levels::HandelFounded_Set)
        .method("LighterFounded_Set", &SavedState_Of_Levels::LighterFounded_Set)
        .method("FenceKeyFounded_Set", &SavedState_Of_Levels::FenceKeyFounded_Set)
        .method("CircleSymbol_Founded_Set", &SavedState_Of_Levels::CircleSymbol_Founded_Set)
        .method("CameraRoomDoor_Enable", &SavedState_Of_Levels::CameraRoomDoor_Enable)
        .method("GuardingSystem_Password", &SavedState_Of_Levels::GuardingSystem_Password)
        .method("ControllRoomDoor_Enable", &SavedState_Of_Levels::ControllRoomDoor_Enable)
        .method("ElevatorButton_Pushed", &SavedState_Of_Levels::ElevatorButton_Pushed)
        .method("Server_Turning_On", &SavedState_Of_Levels::Server_Turning_On)
        .method("Zorev_Video_End_Save", &SavedState_Of_Levels::Zorev_Video_End_Save)
        .method("Yelva_Mask_Save", &SavedState_Of_Levels::Yelva_Mask_Save)
        .method("Pottery_Paper_Save", &SavedState_Of_Levels::Pottery_Paper_Save)
        .method("Phone_Booth_Save", &SavedState_Of_Levels::Phone_Booth_Save)
        .method("FlappyDisk_Save", &SavedState_Of_Levels::FlappyDisk_Save)
        .method("Elevator_Target_Help_Save", &SavedState_Of_Levels::Elevator_Target_Help_Save)
        .method("Elevator_Password_Target_Help_Save",
                &SavedState_Of_Levels::Elevator_Password_Target_Help_Save)
        .method("Mirror_Target_Help_Save", &SavedState_Of_Levels::Mirror_Target_Help_Save)
        .order(order::kRestoration)
        .validate(&ruleArrayProblem);
    r.script<FoundObjects>("FoundObjects")
        .field("FoundObjectCanvas", &FoundObjects::FoundObjectCanvas)
        .field("OpenBackPackButton", &FoundObjects::OpenBackPackButton)
        .field("ObjectsButtons", &FoundObjects::ObjectsButtons)
        .field("ObjectsImages", &FoundObjects::ObjectsImages)
        .field("NoObject", &FoundObjects::NoObject)
        .field("WrongButtonSelect", &FoundObjects::WrongButtonSelect)
        .field("FullObjectAfterSelect", &FoundObjects::FullObjectAfterSelect)
        .field("SemiObjectBeforeSelect", &FoundObjects::SemiObjectBeforeSelect)
        .field("OpenedObjectCanvas", &FoundObjects::OpenedObjectCanvas)
        .field("SetObjectsSound", &FoundObjects::SetObjectsSound)
        .field("Target_Help_Text", &FoundObjects::Target_Help_Text)
        .field("WaterWell", &FoundObjects::WaterWell)
        .field("UnderTheTable", &FoundObjects::UnderTheTable)
        .field("FenceLock", &FoundObjects::FenceLock)
        .field("TrianglePlaceNumber", &FoundObjects::TrianglePlaceNumber)
        .field("CircleSymbolPlace", &FoundObjects::CircleSymbolPlace)
        .field("DeskDrawerSelect", &FoundObjects::DeskDrawerSelect)
        .field("GuardingDoorCardReaderSelect", &FoundObjects::GuardingDoorCardReaderSelect)
        .field("ClosetLockSelect", &FoundObjects::ClosetLockSelect)
        .field("ServerDoorCardReaderSelect", &FoundObjects::ServerDoorCardReaderSelect)
        .field("ControllDoorCardReaderSelect", &FoundObjects::ControllDoorCardReaderSelect)
        .field("Monitor_Server_On", &FoundObjects::Monitor_Server_On)
        .method("WaterWellSelect", &FoundObjects::WaterWellSelect)
        .method("UnderTheTableSelect", &FoundObjects::UnderTheTableSelect)
        .method("FenceLockSelect", &FoundObjects::FenceLockSelect)
        .method("TrianglePlaceSelect", &FoundObjects::TrianglePlaceSelect)
        .method("CircleSymbolPuzzle", &FoundObjects::CircleSymbolPuzzle)
        .method("DrawerInInformationRoom", &FoundObjects::DrawerInInformationRoom)
        .method("GuardingDoorCardReader", &FoundObjects::GuardingDoorCardReader)
        .method("ClosetInGuardingRoom", &FoundObjects::ClosetInGuardingRoom)
        .method("ServerDoorCardReader", &FoundObjects::ServerDoorCardReader)
        .method("ControllDoorCardReader", &FoundObjects::ControllDoorCardReader)
        .method("Information_Monitor", &FoundObjects::Information_Monitor)
        .method("FoundObjects_Save", &FoundObjects::FoundObjects_Save)
        .method("Button0_Select", &FoundObjects::Button0_Select)
        .method("Button1_Select", &FoundObjects::Button1_Select)
        .method("Button3_Select", &FoundObjects::Button3_Select)
        .method("Invoke_Off_FoundObjects_Canvas", &FoundObjects::Invoke_Off_FoundObjects_Canvas)
        .validate(&FoundObjects::problem);
    r.script<Game_Target_Text>("Game_Target_Text")
        .field("Target_Text", &Game_Target_Text::Target_Text)
        .field("FoundObject_Code", &Game_Target_Text::FoundObject_Code)
        .field("Target_Text_String", &Game_Target_Text::Target_Text_String)
        .delayed("DisActive_Object", &Game_Target_Text::DisActive_Object);
    r.script<FoundObjectsAnimation_Destroy>("FoundObjectsAnimation_Destroy")
        .delayed("Destroy_Object", &FoundObjectsAnimation_Destroy::Destroy_Object);
    r.script<HandPrint_Found>("HandPrint_Found")
        .field("HandPrint_Text_Canvas", &HandPrint_Found::HandPrint_Text_Canvas)
        .field("HandPrint_Number", &HandPrint_Found::HandPrint_Number)
        .field("HandPrint_Found_Animation", &HandPrint_Found::HandPrint_Found_Animation)
        .method("Hand_Print_Save", &HandPrint_Found::Hand_Print_Save)
        .delayed("HandPrint_Animation_Show", &HandPrint_Found::HandPrint_Animation_Show)
        .delayed("HandPrint_Canvas_Show", &HandPrint_Found::HandPrint_Canvas_Show);
    r.script<Park_Gear>("Park_Gear")
        .field("Canvas_Set", &Park_Gear::Canvas_Set)
        .field("Most_Show", &Park_Gear::Most_Show)
        .field("Most_Hide", &Park_Gear::Most_Hide)
        .field("WrongButtonSelect", &Park_Gear::WrongButtonSelect)
        .field("FoundObject", &Park_Gear::FoundObject)
        .method("Gear_Set_Place", &Park_Gear::Gear_Set_Place)
        .method("Gear_Button_Push", &Park_Gear::Gear_Button_Push)
        .method("Gear_Set_Place_Save", &Park_Gear::Gear_Set_Place_Save);
    r.script<Gem_Take_Save>("Gem_Take_Save");
    r.script<Death_Number>("Death_Number").field("Death_Number_Text", &Death_Number::Death_Number_Text);
    r.script<SecondGem_Death_Number>("SecondGem_Death_Number")
        .field("Death_Number_Text", &SecondGem_Death_Number::Death_Number_Text);
    r.script<Fallen_In_Sea_LevelSave>("Fallen_In_Sea_LevelSave")
        .field("This_Level_Number", &Fallen_In_Sea_LevelSave::This_Level_Number);
    // ---- end of chapter state ----

    // ---- chapter menu, pause panel and settings ----
    // The chapter menu starts before the restoration of its scene, which marks what it has set up.
    r.script<Menu>("Menu")
        .field("GiveAStar_Yes_Number", &Menu::GiveAStar_Yes_Number)
        .field("LevelSave", &Menu::LevelSave)
        .field("musicVolume", &Menu::musicVolume)
        .field("GiveAStar", &Menu::GiveAStar)
        .field("NewGameAlarm", &Menu::NewGameAlarm)
        .field("Buttons", &Menu::Buttons)
        .field("Countinue_Button", &Menu::Countinue_Button)
        .field("Countinue_Text", &Menu::Countinue_Text)
        .field("VolumeSlider", &Menu::VolumeSlider)
        .field("Loading_Next", &Menu::Loading_Next)
        .field("ShowSubtitle_On", &Menu::ShowSubtitle_On)
        .field("ShowSubtitle_Off", &Menu::ShowSubtitle_Off)
        .field("TargetScene_Number", &Menu::TargetScene_Number)
        .field("NumberOfTimes", &Menu::NumberOfTimes)
        .method("changeVolume", &Menu::changeVolume)
        .method("Buttons_Show", &Menu::Buttons_Show)
        .method("Loading_Delay", &Menu::Loading_Delay)
        .method("NewGame", &Menu::NewGame)
        .method("Chapter_Select", &Menu::Chapter_Select)
        .method("SaveGameRestart", &Menu::SaveGameRestart)
        .method("ShowSubtitle_Main_Setting", &Menu::ShowSubtitle_Main_Setting)
        .method("Set_Fps", &Menu::Set_Fps)
        .method("Set_Graphic", &Menu::Set_Graphic)
        .method("Select_Level_For_Test", &Menu::Select_Level_For_Test)
        .method("Aparat_Url", &Menu::Aparat_Url)
        .method("Youtube_Url", &Menu::Youtube_Url)
        .method("Qorin_Part1_Url", &Menu::Qorin_Part1_Url)
        .method("Pelto_Url", &Menu::Pelto_Url)
        .method("OtherGames", &Menu::OtherGames)
        .method("getRateToGame", &Menu::getRateToGame)
        .method("GiveAStar_Yes", &Menu::GiveAStar_Yes)
        .delayed("NextLevel", &Menu::NextLevel)
        .order(order::kFirst);
    r.script<Pause_Panel>("Pause_Panel")
        .field("Target_Level", &Pause_Panel::Target_Level)
        .field("VolumeSlider", &Pause_Panel::VolumeSlider)
        .field("Fps_Buttons", &Pause_Panel::Fps_Buttons)
        .field("Graphic_Buttons", &Pause_Panel::Graphic_Buttons)
        .field("SavedState_Of_Levels_Code", &Pause_Panel::SavedState_Of_Levels_Code)
        .method("Pause", &Pause_Panel::Pause)
        .method("Resume", &Pause_Panel::Resume)
        .method("Loading_Delay", &Pause_Panel::Loading_Delay)
        .method("NextLevel", &Pause_Panel::NextLevel)
        .method("changeVolume", &Pause_Panel::changeVolume)
        .method("Set_Graphic", &Pause_Panel::Set_Graphic)
        .method("Set_Fps", &Pause_Panel::Set_Fps)
        .validate(&Pause_Panel::problem);
    r.script<GraphicSetteings>("GraphicSetteings")
        .field("GraphicyObjects", &GraphicSetteings::GraphicyObjects)
        .method("HighGraphic", &GraphicSetteings::HighGraphic)
        .method("LowGraphic", &GraphicSetteings::LowGraphic);
    r.script<Set_120_Fps>("Set_120_Fps");
    r.script<Set_60_Fps>("Set_60_Fps");
    // The overlay's text, stopwatch and last frame are its own, not scene fields.
    r.script<FPSDisplay>("FPSDisplay");
    r.script<HelpButtons>("HelpButtons").field("Timeline_First", &HelpButtons::Timeline_First);
    // ---- end of chapter menu, pause panel and settings ----

    // ---- language, subtitles, scene hops, apparitions and time effects ----
    r.script<FarsiText>("FarsiText").field("Line", &FarsiText::Line).validate(&FarsiText::problem);
    r.script<Subtitels>("Subtitels")
        .field("SubtiteleTexts", &Subtitels::SubtiteleTexts)
        .field("SubtiteleNumber", &Subtitels::SubtiteleNumber)
        .field("SubtiteleBG", &Subtitels::SubtiteleBG)
        .method("Timeline1Subtiteles", &Subtitels::Timeline1Subtiteles)
        .method("Timeline2Subtiteles", &Subtitels::Timeline2Subtiteles)
        .method("SubtiteleClick", &Subtitels::SubtiteleClick)
        .validate(&Subtitels::problem);
    // Hops act in their start step: shown at the end of a cutscene, they change scene in that frame.
    r.script<GoTo_Zorev_FirstScene>("GoTo_Zorev_FirstScene");
    r.script<GoTo_AdminRoom_Scene>("GoTo_AdminRoom_Scene");
    r.script<GoTo_ServerRoom_Scene>("GoTo_ServerRoom_Scene");
    r.script<GoTo_MirrorInDark_Scene>("GoTo_MirrorInDark_Scene");
    r.script<GoTo_CentryBuildingFullShot_Scene>("GoTo_CentryBuildingFullShot_Scene");
    r.script<Go_To_Target_Scene>("Go_To_Target_Scene")
        .field("Target_Level_Number", &Go_To_Target_Scene::Target_Level_Number)
        .field("Target_Delay", &Go_To_Target_Scene::Target_Delay)
        .field("Game_Over", &Go_To_Target_Scene::Game_Over)
        .delayed("Show_Cutscene", &Go_To_Target_Scene::Show_Cutscene);
    r.script<DarkPark_36_Captured_Darvik>("DarkPark_36_Captured_Darvik");
    r.script<DarkPark_36_Coming_Cutscene>("DarkPark_36_Coming_Cutscene");
    r.script<DarkPark_36_Kicked_Darvik>("DarkPark_36_Kicked_Darvik");
    r.script<DarkPark_Running>("DarkPark_Running")
        .field("TimeLine_Running", &DarkPark_Running::TimeLine_Running)
        .field("TimeLine_Before_Running", &DarkPark_Running::TimeLine_Before_Running)
        .field("Slider_Jumping_1", &DarkPark_Running::Slider_Jumping_1)
        .delayed("Start_Run", &DarkPark_Running::Start_Run)
        .delayed("Next_Level", &DarkPark_Running::Next_Level);
    r.script<DarkPark_36_First_Code>("DarkPark_36_First_Code");
    r.script<End_Of_Level1_Park>("End_Of_Level1_Park").method("NextLevel", &End_Of_Level1_Park::NextLevel);
    r.script<Phone_Booth_End>("Phone_Booth_End");
    r.script<End_System_Call>("End_System_Call");
    r.script<Mansion_36_Captured_Darvik>("Mansion_36_Captured_Darvik")
        .field("Timeline_36_Walking", &Mansion_36_Captured_Darvik::Timeline_36_Walking)
        .field("GameOver_Timeline", &Mansion_36_Captured_Darvik::GameOver_Timeline)
        .field("BG_Sound", &Mansion_36_Captured_Darvik::BG_Sound)
        .field("Darvik", &Mansion_36_Captured_Darvik::Darvik)
        .field("Character_36", &Mansion_36_Captured_Darvik::Character_36)
        .field("Walk_Sound", &Mansion_36_Captured_Darvik::Walk_Sound)
        .field("Breath_Sound", &Mansion_36_Captured_Darvik::Breath_Sound);
    r.script<Level_1_36_Captured_Darvik>("Level_1_36_Captured_Darvik")
        .field("Timeline_Region_1", &Level_1_36_Captured_Darvik::Timeline_Region_1)
        .field("Timeline_Region_2", &Level_1_36_Captured_Darvik::Timeline_Region_2)
        .field("Timeline_Region_ParkEntry", &Level_1_36_Captured_Darvik::Timeline_Region_ParkEntry)
        .field("SirenAudio_1", &Level_1_36_Captured_Darvik::SirenAudio_1)
        .field("SirenAudio_2", &Level_1_36_Captured_Darvik::SirenAudio_2)
        .field("SirenAudio_3", &Level_1_36_Captured_Darvik::SirenAudio_3)
        .field("SirenAudio_4", &Level_1_36_Captured_Darvik::SirenAudio_4)
        .field("SirenCanvas_1", &Level_1_36_Captured_Darvik::SirenCanvas_1)
        .field("SirenCanvas_2", &Level_1_36_Captured_Darvik::SirenCanvas_2)
        .field("SirenCanvas_3", &Level_1_36_Captured_Darvik::SirenCanvas_3)
        .field("SirenCanvas_4", &Level_1_36_Captured_Darvik::SirenCanvas_4)
        .field("SirenOpenCanvas_1", &Level_1_36_Captured_Darvik::SirenOpenCanvas_1)
        .field("SirenOpenCanvas_2", &Level_1_36_Captured_Darvik::SirenOpenCanvas_2)
        .field("SirenOpenCanvas_3", &Level_1_36_Captured_Darvik::SirenOpenCanvas_3)
        .field("SirenOpenCanvas_4", &Level_1_36_Captured_Darvik::SirenOpenCanvas_4)
        .field("Left_Button", &Level_1_36_Captured_Darvik::Left_Button)
        .field("Right_Button", &Level_1_36_Captured_Darvik::Right_Button)
        .field("PauseButton", &Level_1_36_Captured_Darvik::PauseButton)
        .field("GameOver_Timeline", &Level_1_36_Captured_Darvik::GameOver_Timeline)
        .field("BG_Sound", &Level_1_36_Captured_Darvik::BG_Sound)
        .field("OpenBackPack_Button", &Level_1_36_Captured_Darvik::OpenBackPack_Button)
        .field("FoundObject", &Level_1_36_Captured_Darvik::FoundObject)
        .field("Darvik", &Level_1_36_Captured_Darvik::Darvik)
        .field("Character_36", &Level_1_36_Captured_Darvik::Character_36)
        .field("Knife_On_36_Button", &Level_1_36_Captured_Darvik::Knife_On_36_Button)
        .field("Walk_Sound", &Level_1_36_Captured_Darvik::Walk_Sound)
        .field("Breath_Sound", &Level_1_36_Captured_Darvik::Breath_Sound)
        .field("Darvik_Position_Sign", &Level_1_36_Captured_Darvik::Darvik_Position_Sign)
        .field("Character_36_Position_Sign", &Level_1_36_Captured_Darvik::Character_36_Position_Sign)
        .field("Darvik_Animator", &Level_1_36_Captured_Darvik::Darvik_Animator);
    // Apparitions, moving platforms and time effects.
    r.script<Belor_Evry_Where>("Belor_Evry_Where")
        .field("Belor_Timelines", &Belor_Evry_Where::Belor_Timelines)
        .field("Random_Timeline", &Belor_Evry_Where::Random_Timeline)
        .field("Random_Timeline_0", &Belor_Evry_Where::Random_Timeline_0)
        .field("Random_Timeline_1", &Belor_Evry_Where::Random_Timeline_1)
        .field("Random_Timeline_2", &Belor_Evry_Where::Random_Timeline_2)
        .field("Random_Timeline_3", &Belor_Evry_Where::Random_Timeline_3)
        .field("Random_Timeline_4", &Belor_Evry_Where::Random_Timeline_4)
        .field("Random_Timeline_5", &Belor_Evry_Where::Random_Timeline_5)
        .delayed("Random_Belor_Timeline", &Belor_Evry_Where::Random_Belor_Timeline)
        .delayed("Random_Belor_Timeline_0", &Belor_Evry_Where::Random_Belor_Timeline_0)
        .delayed("Random_Belor_Timeline_1", &Belor_Evry_Where::Random_Belor_Timeline_1)
        .delayed("Random_Belor_Timeline_2", &Belor_Evry_Where::Random_Belor_Timeline_2)
        .delayed("Random_Belor_Timeline_3", &Belor_Evry_Where::Random_Belor_Timeline_3)
        .delayed("Random_Belor_Timeline_4", &Belor_Evry_Where::Random_Belor_Timeline_4)
        .delayed("Random_Belor_Timeline_5", &Belor_Evry_Where::Random_Belor_Timeline_5)
        .validate(&Belor_Evry_Where::problem);
    r.script<Belor_Timeline>("Belor_Timeline")
        .field("Belor_Open_Timeline", &Belor_Timeline::Belor_Open_Timeline)
        .delayed("Belor_Open", &Belor_Timeline::Belor_Open);
    r.script<Moveable_Platform_1>("Moveable_Platform_1")
        .tags({trigger_tags::Player})
        .field("Character", &Moveable_Platform_1::Character)
        .field("Character_On_Platform", &Moveable_Platform_1::Character_On_Platform);
    r.script<Moveable_Platform_2>("Moveable_Platform_2")
        .tags({trigger_tags::Player})
        .field("Character", &Moveable_Platform_2::Character)
        .field("Character_On_Platform_2", &Moveable_Platform_2::Character_On_Platform_2);
    r.script<Moveable_Platform_End_Zorev_Movie>("Moveable_Platform_End_Zorev_Movie")
        .tags({trigger_tags::Player})
        .field("Character", &Moveable_Platform_End_Zorev_Movie::Character)
        .field("Character_On_Platform", &Moveable_Platform_End_Zorev_Movie::Character_On_Platform);
    r.script<Slowmotion_End_Choice>("Slowmotion_End_Choice")
        .field("SlowMotion_Audio", &Slowmotion_End_Choice::SlowMotion_Audio)
        .field("Target_Slow_Time", &Slowmotion_End_Choice::Target_Slow_Time)
        .validate(&Slowmotion_End_Choice::problem);
    r.script<Slowmotion_Zorev_Video>("Slowmotion_Zorev_Video")
        .field("SlowMotion_Audio", &Slowmotion_Zorev_Video::SlowMotion_Audio);
    r.script<NormalMotion_Zorev_Video>("NormalMotion_Zorev_Video");
    r.script<Time_Stop>("Time_Stop");
    // ---- end of language, subtitles, scene hops ----

    // ---- puzzles of episode two ----
    // Drag-to-slot puzzles: the loose pictures follow the finger; each piece script places its piece the
    // moment it touches its own slot; the checkers watch the saved counters.
    r.script<DragAndDrop_Test>("DragAndDrop_Test")
        .field("Pickup_Sound", &DragAndDrop_Test::Pickup_Sound)
        .field("Putting_Sound", &DragAndDrop_Test::Putting_Sound)
        .validate(&DragAndDrop_Test::problem);
    r.script<Movable_Masks>("Movable_Masks")
        .field("Darvik_Sister_Mask_Founded", &Movable_Masks::Darvik_Sister_Mask_Founded)
        .field("Mask_First_Position", &Movable_Masks::Mask_First_Position)
        .field("Pickup_Sound", &Movable_Masks::Pickup_Sound)
        .field("Putting_Sound", &Movable_Masks::Putting_Sound)
        .validate(&Movable_Masks::problem);
    r.script<Book_Puzzle_1>("Book_Puzzle_1")
        .tags({Book_Puzzle_1::kSlotTag})
        .field("Book_1_Movable", &Book_Puzzle_1::Book_1_Movable)
        .field("Book_1_Fixed", &Book_Puzzle_1::Book_1_Fixed)
        .field("Book_Fixed", &Book_Puzzle_1::Book_Fixed)
        .field("Puzzle_Book_Fixed_Number", &Book_Puzzle_1::Puzzle_Book_Fixed_Number);
    r.script<Book_Puzzle_2>("Book_Puzzle_2")
        .tags({Book_Puzzle_2::kSlotTag})
        .field("Book_2_Movable", &Book_Puzzle_2::Book_2_Movable)
        .field("Book_2_Fixed", &Book_Puzzle_2::Book_2_Fixed)
        .field("Book_Fixed", &Book_Puzzle_2::Book_Fixed)
        .field("Puzzle_Book_Fixed_Number", &Book_Puzzle_2::Puzzle_Book_Fixed_Number);
    r.script<Book_Puzzle_3>("Book_Puzzle_3")
        .tags({Book_Puzzle_3::kSlotTag})
        .field("Book_3_Movable", &Book_Puzzle_3::Book_3_Movable)
        .field("Book_3_Fixed", &Book_Puzzle_3::Book_3_Fixed)
        .field("Book_Fixed", &Book_Puzzle_3::Book_Fixed)
        .field("Puzzle_Book_Fixed_Number", &Book_Puzzle_3::Puzzle_Book_Fixed_Number);
    r.script<Book_Puzzle_4>("Book_Puzzle_4")
        .tags({Book_Puzzle_4::kSlotTag})
        .field("Book_4_Movable", &Book_Puzzle_4::Book_4_Movable)
        .field("Book_4_Fixed", &Book_Puzzle_4::Book_4_Fixed)
        .field("Book_Fixed", &Book_Puzzle_4::Book_Fixed)
        .field("Puzzle_Book_Fixed_Number", &Book_Puzzle_4::Puzzle_Book_Fixed_Number);
    r.script<Cable_Puzzle_Blue>("Cable_Puzzle_Blue")
        .tags({Cable_Puzzle_Blue::kSocketTag})
        .field("Cable_Blue_Movable", &Cable_Puzzle_Blue::Cable_Blue_Movable)
        .field("Cable_Blue_Fixed", &Cable_Puzzle_Blue::Cable_Blue_Fixed)
        .field("Cable_Fixed", &Cable_Puzzle_Blue::Cable_Fixed)
        .field("Puzzle_Cables_Fixed_Number", &Cable_Puzzle_Blue::Puzzle_Cables_Fixed_Number);
    r.script<Cable_Puzzle_Orange>("Cable_Puzzle_Orange")
        .tags({Cable_Puzzle_Orange::kSocketTag})
        .field("Cable_Orange_Movable", &Cable_Puzzle_Orange::Cable_Orange_Movable)
        .field("Cable_Orange_Fixed", &Cable_Puzzle_Orange::Cable_Orange_Fixed)
        .field("Cable_Fixed", &Cable_Puzzle_Orange::Cable_Fixed)
        .field("Puzzle_Cables_Fixed_Number", &Cable_Puzzle_Orange::Puzzle_Cables_Fixed_Number);
    r.script<Cable_Puzzle_Gray>("Cable_Puzzle_Gray")
        .tags({Cable_Puzzle_Gray::kSocketTag})
        .field("Cable_Gray_Movable", &Cable_Puzzle_Gray::Cable_Gray_Movable)
        .field("Cable_Gray_Fixed", &Cable_Puzzle_Gray::Cable_Gray_Fixed)
        .field("Cable_Fixed", &Cable_Puzzle_Gray::Cable_Fixed)
        .field("Puzzle_Cables_Fixed_Number", &Cable_Puzzle_Gray::Puzzle_Cables_Fixed_Number);
    r.script<Cable_Puzzle_Purple>("Cable_Puzzle_Purple")
        .tags({Cable_Puzzle_Purple::kSocketTag})
        .field("Cable_Purple_Movable", &Cable_Puzzle_Purple::Cable_Purple_Movable)
        .field("Cable_Purple_Fixed", &Cable_Puzzle_Purple::Cable_Purple_Fixed)
        .field("Cable_Fixed", &Cable_Puzzle_Purple::Cable_Fixed)
        .field("Puzzle_Cables_Fixed_Number", &Cable_Puzzle_Purple::Puzzle_Cables_Fixed_Number);
    r.script<Cable_Puzzle_Yellow>("Cable_Puzzle_Yellow")
        .tags({Cable_Puzzle_Yellow::kSocketTag})
        .field("Cable_Yellow_Movable", &Cable_Puzzle_Yellow::Cable_Yellow_Movable)
        .field("Cable_Yellow_Fixed", &Cable_Puzzle_Yellow::Cable_Yellow_Fixed)
        .field("Cable_Fixed", &Cable_Puzzle_Yellow::Cable_Fixed)
        .field("Puzzle_Cables_Fixed_Number", &Cable_Puzzle_Yellow::Puzzle_Cables_Fixed_Number);
    r.script<Mask_Puzzle_Belor>("Mask_Puzzle_Belor")
        .tags({Mask_Puzzle_Belor::kMannequinTag})
        .field("Mask_Movable", &Mask_Puzzle_Belor::Mask_Movable)
        .field("Mask_Fixed", &Mask_Puzzle_Belor::Mask_Fixed)
        .field("Mask_Fixed_Audio", &Mask_Puzzle_Belor::Mask_Fixed_Audio)
        .field("Puzzle_Masks_Fixed_Number", &Mask_Puzzle_Belor::Puzzle_Masks_Fixed_Number);
    r.script<Mask_Puzzle_BelorFather>("Mask_Puzzle_BelorFather")
        .tags({Mask_Puzzle_BelorFather::kMannequinTag})
        .field("Mask_Movable", &Mask_Puzzle_BelorFather::Mask_Movable)
        .field("Mask_Fixed", &Mask_Puzzle_BelorFather::Mask_Fixed)
        .field("Mask_Fixed_Audio", &Mask_Puzzle_BelorFather::Mask_Fixed_Audio)
        .field("Puzzle_Masks_Fixed_Number", &Mask_Puzzle_BelorFather::Puzzle_Masks_Fixed_Number);
    r.script<Mask_Puzzle_DarvikFather>("Mask_Puzzle_DarvikFather")
        .tags({Mask_Puzzle_DarvikFather::kMannequinTag})
        .field("Mask_Movable", &Mask_Puzzle_DarvikFather::Mask_Movable)
        .field("Mask_Fixed", &Mask_Puzzle_DarvikFather::Mask_Fixed)
        .field("Mask_Fixed_Audio", &Mask_Puzzle_DarvikFather::Mask_Fixed_Audio)
        .field("Puzzle_Masks_Fixed_Number", &Mask_Puzzle_DarvikFather::Puzzle_Masks_Fixed_Number);
    r.script<Mask_Puzzle_DarvikSis>("Mask_Puzzle_DarvikSis")
        .tags({Mask_Puzzle_DarvikSis::kMannequinTag})
        .field("Mask_Movable", &Mask_Puzzle_DarvikSis::Mask_Movable)
        .field("Mask_Fixed", &Mask_Puzzle_DarvikSis::Mask_Fixed)
        .field("Mask_Fixed_Audio", &Mask_Puzzle_DarvikSis::Mask_Fixed_Audio)
        .field("Puzzle_Masks_Fixed_Number", &Mask_Puzzle_DarvikSis::Puzzle_Masks_Fixed_Number);
    r.script<Mask_Puzzle_Yelva>("Mask_Puzzle_Yelva")
        .tags({Mask_Puzzle_Yelva::kMannequinTag})
        .field("Mask_Movable", &Mask_Puzzle_Yelva::Mask_Movable)
        .field("Mask_Fixed", &Mask_Puzzle_Yelva::Mask_Fixed)
        .field("Mask_Fixed_Audio", &Mask_Puzzle_Yelva::Mask_Fixed_Audio)
        .field("Puzzle_Masks_Fixed_Number", &Mask_Puzzle_Yelva::Puzzle_Masks_Fixed_Number);
    r.script<All_Books_Fixed>("All_Books_Fixed")
        .field("All_Books_Fixed_Code", &All_Books_Fixed::All_Books_Fixed_Code)
        .field("End_Books_Puzzle_Timeline", &All_Books_Fixed::End_Books_Puzzle_Timeline);
    r.script<All_Cables_Fixed>("All_Cables_Fixed")
        .field("All_Cables_Fixed_Code", &All_Cables_Fixed::All_Cables_Fixed_Code)
        .field("End_Cables_Puzzle_Timeline", &All_Cables_Fixed::End_Cables_Puzzle_Timeline);
    r.script<All_Masks_Fixed>("All_Masks_Fixed")
        .field("All_Masks_Fixed_Code", &All_Masks_Fixed::All_Masks_Fixed_Code)
        .field("End_Masks_Puzzle_Timeline", &All_Masks_Fixed::End_Masks_Puzzle_Timeline);

    // The server room: the power-routing panel and the arrow that only turns.
    r.script<ServerPuzzle>("ServerPuzzle")
        .field("Directions", &ServerPuzzle::Directions)
        .field("Sticks_Server_0", &ServerPuzzle::Sticks_Server_0)
        .field("Sticks_0_1", &ServerPuzzle::Sticks_0_1)
        .field("Sticks_1_2", &ServerPuzzle::Sticks_1_2)
        .field("Sticks_2_3", &ServerPuzzle::Sticks_2_3)
        .field("Camera_Room", &ServerPuzzle::Camera_Room)
        .field("Controll_Room", &ServerPuzzle::Controll_Room)
        .field("Information_Room", &ServerPuzzle::Information_Room)
        .field("Guarding_Room", &ServerPuzzle::Guarding_Room)
        .field("Red", &ServerPuzzle::Red)
        .field("Green", &ServerPuzzle::Green)
        .field("Blue", &ServerPuzzle::Blue)
        .method("Click_Direction", &ServerPuzzle::Click_Direction)
        .validate(&ServerPuzzle::problem);
    r.script<ServerDirection>("ServerDirection")
        .field("This_Direction", &ServerDirection::This_Direction)
        .method("Click_Rotation", &ServerDirection::Click_Rotation);

    // The server attack; the hero swaps the strike buttons.
    r.script<Server_Attack_Code>("Server_Attack_Code")
        .field("Number_Of_Server_hits_Need_For_Breaking",
               &Server_Attack_Code::Number_Of_Server_hits_Need_For_Breaking)
        .field("Number_Of_Server_hits", &Server_Attack_Code::Number_Of_Server_hits)
        .field("Server_Hit_Audios", &Server_Attack_Code::Server_Hit_Audios)
        .field("Server_Hit_Sparks", &Server_Attack_Code::Server_Hit_Sparks)
        .field("Server_Hitted", &Server_Attack_Code::Server_Hitted)
        .field("End_Hit_Timeline", &Server_Attack_Code::End_Hit_Timeline)
        .field("End_Hit_Timeline2", &Server_Attack_Code::End_Hit_Timeline2)
        .field("Server_Hit_Box", &Server_Attack_Code::Server_Hit_Box)
        .field("Strike_Button_Orginal", &Server_Attack_Code::Strike_Button_Orginal)
        .field("Strike_Button_With_Server_Code", &Server_Attack_Code::Strike_Button_With_Server_Code)
        .field("Character", &Server_Attack_Code::Character)
        .field("Left_Button", &Server_Attack_Code::Left_Button)
        .field("Right_Button", &Server_Attack_Code::Right_Button)
        .method("Server_Attack_Button", &Server_Attack_Code::Server_Attack_Button)
        .method("Number_Of_Server_hits_Need_For_Breaking_Increase",
                &Server_Attack_Code::Number_Of_Server_hits_Need_For_Breaking_Increase)
        .delayed("Server_Hit_0", &Server_Attack_Code::Server_Hit_0)
        .delayed("Server_Hit_1", &Server_Attack_Code::Server_Hit_1)
        .delayed("Server_Hit_2", &Server_Attack_Code::Server_Hit_2)
        .delayed("After_Strike_1", &Server_Attack_Code::After_Strike_1)
        .validate(&Server_Attack_Code::problem);

    // Sun symbols, the clock and its hands, the wall candles.
    r.script<SunSymbolPuzzle>("SunSymbolPuzzle")
        .field("SunSymbol", &SunSymbolPuzzle::SunSymbol)
        .field("Symbole_Slider", &SunSymbolPuzzle::Symbole_Slider)
        .field("SlovedPuzzleButton", &SunSymbolPuzzle::SlovedPuzzleButton)
        .method("SymbolMove", &SunSymbolPuzzle::SymbolMove)
        .method("SymbolSlider_Move", &SunSymbolPuzzle::SymbolSlider_Move)
        .validate(&SunSymbolPuzzle::problem);
    r.script<CircleSymbolPuzzle>("CircleSymbolPuzzle");
    r.script<HourHand_Clock_Puzzle>("HourHand_Clock_Puzzle")
        .field("Hour", &HourHand_Clock_Puzzle::Hour)
        .field("Minute", &HourHand_Clock_Puzzle::Minute)
        .field("HourHand_Button", &HourHand_Clock_Puzzle::HourHand_Button)
        .field("MinuteHand_Button", &HourHand_Clock_Puzzle::MinuteHand_Button)
        .field("Normal_Gramophone", &HourHand_Clock_Puzzle::Normal_Gramophone)
        .field("Opened_Gramophone", &HourHand_Clock_Puzzle::Opened_Gramophone)
        .field("Gramophone_Breaked", &HourHand_Clock_Puzzle::Gramophone_Breaked)
        .field("Clock_Hands", &HourHand_Clock_Puzzle::Clock_Hands)
        .method("Click_HourHand_Rotation", &HourHand_Clock_Puzzle::Click_HourHand_Rotation)
        .validate(&HourHand_Clock_Puzzle::problem);
    r.script<HourHand_Rotation_Clock_Puzzle>("HourHand_Rotation_Clock_Puzzle")
        .method("Hand_Clock_Rotation", &HourHand_Rotation_Clock_Puzzle::Hand_Clock_Rotation);
    r.script<Wall_Candle_Puzzle>("Wall_Candle_Puzzle")
        .field("Wall_Candle_Sloved", &Wall_Candle_Puzzle::Wall_Candle_Sloved)
        .field("Wall_Candles_Canvases", &Wall_Candle_Puzzle::Wall_Candles_Canvases)
        .field("Tableu_Picture_Timeline", &Wall_Candle_Puzzle::Tableu_Picture_Timeline)
        .field("Wall_Candles_Canvase", &Wall_Candle_Puzzle::Wall_Candles_Canvase)
        .method("Wall_Candle_Slove", &Wall_Candle_Puzzle::Wall_Candle_Slove)
        .method("Picture_Timeline", &Wall_Candle_Puzzle::Picture_Timeline);

    // The heartbeat event, its losing line and the motion of its track.
    r.script<DarkPark_Garden_Room>("DarkPark_Garden_Room")
        .field("OrginalTimeline", &DarkPark_Garden_Room::OrginalTimeline)
        .field("GameOverTimeline", &DarkPark_Garden_Room::GameOverTimeline)
        .field("HeartBeat", &DarkPark_Garden_Room::HeartBeat)
        .field("GlassBreaking", &DarkPark_Garden_Room::GlassBreaking)
        .field("HeartBeat_Buttons", &DarkPark_Garden_Room::HeartBeat_Buttons)
        .field("Lose_HeartBeat_Buttons", &DarkPark_Garden_Room::Lose_HeartBeat_Buttons)
        .field("Number36", &DarkPark_Garden_Room::Number36)
        .field("Darvik", &DarkPark_Garden_Room::Darvik)
        .field("HeartBeat_QTE", &DarkPark_Garden_Room::HeartBeat_QTE)
        .field("HeartBeat_Button_Number", &DarkPark_Garden_Room::HeartBeat_Button_Number)
        .field("HeartBeat_Passed_Number", &DarkPark_Garden_Room::HeartBeat_Passed_Number)
        .field("HeartBeat_Level", &DarkPark_Garden_Room::HeartBeat_Level)
        .field("Level_Number", &DarkPark_Garden_Room::Level_Number)
        .method("HeartBeat_Touch", &DarkPark_Garden_Room::HeartBeat_Touch)
        .method("GameOver_Touch", &DarkPark_Garden_Room::GameOver_Touch)
        .method("Invoke_HeartBeatQTE_Restart", &DarkPark_Garden_Room::Invoke_HeartBeatQTE_Restart)
        .method("HeartBeatQTE_Restart", &DarkPark_Garden_Room::HeartBeatQTE_Restart)
        .method("HeartBeatQTE_Set_Level", &DarkPark_Garden_Room::HeartBeatQTE_Set_Level)
        .delayed("GameOver_Timeline", &DarkPark_Garden_Room::GameOver_Timeline)
        .validate(&DarkPark_Garden_Room::problem);
    r.script<HeartBeat_QTE>("HeartBeat_QTE").tags({HeartBeat_QTE::kLoseTag});
    r.script<HeartBeat_Track>("HeartBeat_Track")
        .field("Level_Speeds", &HeartBeat_Track::Level_Speeds)
        .validate(&HeartBeat_Track::problem);

    // The dark park: the sirens and the lighter, the warning tape, and the panels' open and close buttons.
    r.script<DarkPark_Codes>("DarkPark_Codes")
        .field("FullDark", &DarkPark_Codes::FullDark)
        .field("LighterLight", &DarkPark_Codes::LighterLight)
        .field("SirenCanvas_Number", &DarkPark_Codes::SirenCanvas_Number)
        .field("SirenTurnOff_Number", &DarkPark_Codes::SirenTurnOff_Number)
        .field("LighterClick_Number", &DarkPark_Codes::LighterClick_Number)
        .field("MoveRight", &DarkPark_Codes::MoveRight)
        .field("MoveLeft", &DarkPark_Codes::MoveLeft)
        .field("Siren1_On", &DarkPark_Codes::Siren1_On)
        .field("Siren1_Off", &DarkPark_Codes::Siren1_Off)
        .field("Siren2_On", &DarkPark_Codes::Siren2_On)
        .field("Siren2_Off", &DarkPark_Codes::Siren2_Off)
        .field("Siren3_On", &DarkPark_Codes::Siren3_On)
        .field("Siren3_Off", &DarkPark_Codes::Siren3_Off)
        .field("Siren4_On", &DarkPark_Codes::Siren4_On)
        .field("Siren4_Off", &DarkPark_Codes::Siren4_Off)
        .field("Level_Number", &DarkPark_Codes::Level_Number)
        .field("Number36", &DarkPark_Codes::Number36)
        .field("LighterSounds", &DarkPark_Codes::LighterSounds)
        .field("DiagonalPliers_SFX", &DarkPark_Codes::DiagonalPliers_SFX)
        .method("LighterClick", &DarkPark_Codes::LighterClick)
        .method("Siren_Canvas_Open", &DarkPark_Codes::Siren_Canvas_Open)
        .method("DiagonalPliers_Select", &DarkPark_Codes::DiagonalPliers_Select)
        .validate(&DarkPark_Codes::problem);
    r.script<WarningTape>("WarningTape")
        .tags({trigger_tags::Player})
        .field("RopeCut_Sound", &WarningTape::RopeCut_Sound)
        .validate(&WarningTape::problem);
    // ---- end of puzzles ----

    // ---- episode one: menus, text tables ----
    r.script<GameLogoMenu>("GameLogoMenu")
        .field("Countinue_Text", &GameLogoMenu::Countinue_Text)
        .field("Loading_Text", &GameLogoMenu::Loading_Text)
        .field("LevelSave", &GameLogoMenu::LevelSave)
        .field("EnglishLanguage", &GameLogoMenu::EnglishLanguage)
        .field("GiveAStar_Yes_Number", &GameLogoMenu::GiveAStar_Yes_Number)
        .field("TextsInScene", &GameLogoMenu::TextsInScene)
        .field("Loading", &GameLogoMenu::Loading)
        .field("Language", &GameLogoMenu::Language)
        .field("Loading_1", &GameLogoMenu::Loading_1)
        .field("ClickSound", &GameLogoMenu::ClickSound)
        .field("CreepySound", &GameLogoMenu::CreepySound)
        .field("Countinue_Buttoun", &GameLogoMenu::Countinue_Buttoun)
        .field("BG_Ost", &GameLogoMenu::BG_Ost)
        .field("MainCanvas", &GameLogoMenu::MainCanvas)
        .field("GraphicSet", &GameLogoMenu::GraphicSet)
        .field("FrameRateSet", &GameLogoMenu::FrameRateSet)
        .field("LowQuality_BG", &GameLogoMenu::LowQuality_BG)
        .field("HighQuality_BG", &GameLogoMenu::HighQuality_BG)
        .field("Setting_Notifications", &GameLogoMenu::Setting_Notifications)
        .field("Attention", &GameLogoMenu::Attention)
        .field("Setting_Notifications_Text", &GameLogoMenu::Setting_Notifications_Text)
        .field("Loading_Next", &GameLogoMenu::Loading_Next)
        .field("GiveAStar", &GameLogoMenu::GiveAStar)
        .field("Umbravale_Logo", &GameLogoMenu::Umbravale_Logo)
        .field("Umbravale_EnglishLogo", &GameLogoMenu::Umbravale_EnglishLogo)
        .field("EpisodeOne_Logo", &GameLogoMenu::EpisodeOne_Logo)
        .field("Umbravale_FarsiLogo", &GameLogoMenu::Umbravale_FarsiLogo)
        .field("EpisodeOne_FarsiLogo", &GameLogoMenu::EpisodeOne_FarsiLogo)
        .field("EpisodeOne_EnglishLogo", &GameLogoMenu::EpisodeOne_EnglishLogo)
        .field("NewGameAlarm", &GameLogoMenu::NewGameAlarm)
        .field("Fps_30_BG", &GameLogoMenu::Fps_30_BG)
        .field("Fps_60_BG", &GameLogoMenu::Fps_60_BG)
        .field("Fps_120_BG", &GameLogoMenu::Fps_120_BG)
        .field("NumberOfTimes", &GameLogoMenu::NumberOfTimes)
        .method("LoadingAttention", &GameLogoMenu::LoadingAttention)
        .method("LoadingGraphicSet", &GameLogoMenu::LoadingGraphicSet)
        .method("LoadingNext", &GameLogoMenu::LoadingNext)
        .method("LoadingNext_2", &GameLogoMenu::LoadingNext_2)
        .method("FpsSet", &GameLogoMenu::FpsSet)
        .method("Low", &GameLogoMenu::Low)
        .method("High", &GameLogoMenu::High)
        .method("FPS_30", &GameLogoMenu::FPS_30)
        .method("FPS_60", &GameLogoMenu::FPS_60)
        .method("FPS_120", &GameLogoMenu::FPS_120)
        .method("LoadingAnimation", &GameLogoMenu::LoadingAnimation)
        .method("NewGame", &GameLogoMenu::NewGame)
        .method("SaveGameRestart", &GameLogoMenu::SaveGameRestart)
        .method("MainMenu_Next", &GameLogoMenu::MainMenu_Next)
        .method("Countinue_Text_Desable", &GameLogoMenu::Countinue_Text_Desable)
        .method("Quit", &GameLogoMenu::Quit)
        .method("EnglishLanguageSet", &GameLogoMenu::EnglishLanguageSet)
        .method("FarsiLanguageSet", &GameLogoMenu::FarsiLanguageSet)
        .method("ConvertTextLanguage", &GameLogoMenu::ConvertTextLanguage)
        .method("GiveAStar_Yes", &GameLogoMenu::GiveAStar_Yes)
        .method("getRateToGame", &GameLogoMenu::getRateToGame)
        .method("Aparat_Url", &GameLogoMenu::Aparat_Url)
        .method("Youtube_Url", &GameLogoMenu::Youtube_Url)
        .delayed("AttentionPanel", &GameLogoMenu::AttentionPanel)
        .delayed("GraphicSetPanel", &GameLogoMenu::GraphicSetPanel)
        .delayed("LoadingClose", &GameLogoMenu::LoadingClose)
        .delayed("Countinue_Delay", &GameLogoMenu::Countinue_Delay)
        .delayed("LoadingAnimation_2", &GameLogoMenu::LoadingAnimation_2)
        .delayed("NextLevel", &GameLogoMenu::NextLevel)
        .validate(&GameLogoMenu::problem);
    r.script<MainMenu>("MainMenu")
        .field("TargetFPS", &MainMenu::TargetFPS)
        .field("NumberOfTimesPlayed", &MainMenu::NumberOfTimesPlayed)
        .field("Get_Rate_Yes", &MainMenu::Get_Rate_Yes)
        .field("NumberOfLevel", &MainMenu::NumberOfLevel)
        .field("QualityLevel", &MainMenu::QualityLevel)
        .field("Play", &MainMenu::Play)
        .field("Loading", &MainMenu::Loading)
        .field("VolumeSlider", &MainMenu::VolumeSlider)
        .field("VolumeSlider_2", &MainMenu::VolumeSlider_2)
        .field("Get_Rate_To_Game", &MainMenu::Get_Rate_To_Game)
        .field("Setting_Notifications", &MainMenu::Setting_Notifications)
        .field("Fps_30_BG", &MainMenu::Fps_30_BG)
        .field("Fps_60_BG", &MainMenu::Fps_60_BG)
        .field("Fps_120_BG", &MainMenu::Fps_120_BG)
        .field("Fps_30_BG_2", &MainMenu::Fps_30_BG_2)
        .field("Fps_60_BG_2", &MainMenu::Fps_60_BG_2)
        .field("Fps_120_BG_2", &MainMenu::Fps_120_BG_2)
        .field("LowQuality_BG_1", &MainMenu::LowQuality_BG_1)
        .field("LowQuality_BG_2", &MainMenu::LowQuality_BG_2)
        .field("HighQuality_BG_1", &MainMenu::HighQuality_BG_1)
        .field("HighQuality_BG_2", &MainMenu::HighQuality_BG_2)
        .field("FirstSplashScreen", &MainMenu::FirstSplashScreen)
        .field("Setting_Notifications_Text", &MainMenu::Setting_Notifications_Text)
        .field("Countinue", &MainMenu::Countinue)
        .field("NewGameAnimator", &MainMenu::NewGameAnimator)
        .field("LevelPassed", &MainMenu::LevelPassed)
        .method("loading_Countinue", &MainMenu::loading_Countinue)
        .method("NewGame", &MainMenu::NewGame)
        .method("Low", &MainMenu::Low)
        .method("High", &MainMenu::High)
        .method("FPS_30", &MainMenu::FPS_30)
        .method("FPS_60", &MainMenu::FPS_60)
        .method("FPS_120", &MainMenu::FPS_120)
        .method("changeVolume", &MainMenu::changeVolume)
        .method("changeVolume2", &MainMenu::changeVolume2)
        .method("Get_Rate_To_Game_Yes", &MainMenu::Get_Rate_To_Game_Yes)
        .method("Get_Rate_To_Game_No", &MainMenu::Get_Rate_To_Game_No)
        .method("getRateToGame", &MainMenu::getRateToGame)
        .method("Qorin_P1_Url", &MainMenu::Qorin_P1_Url)
        .method("Pelto_Url", &MainMenu::Pelto_Url)
        .delayed("play_level", &MainMenu::play_level)
        .delayed("SpalshScreenClose", &MainMenu::SpalshScreenClose);
    // ---- end of episode one menus ----

    // ---- episode one: heroes ----
    // The heroes take their own body and skeleton when the scene starts; those are not scene fields.
    r.script<DarvikCharacter>("DarvikCharacter")
        .tags(trigger_tags::kDarvikCharacter)
        .field("idleAnimationName", &DarvikCharacter::idleAnimationName)
        .field("walkAnimationName", &DarvikCharacter::walkAnimationName)
        .field("PullOutAnimationName", &DarvikCharacter::PullOutAnimationName)
        .field("PullOutAnimationName2", &DarvikCharacter::PullOutAnimationName2)
        .field("PickingUp", &DarvikCharacter::PickingUp)
        .field("InSwamp", &DarvikCharacter::InSwamp)
        .field("Running", &DarvikCharacter::Running)
        .field("FootStepes", &DarvikCharacter::FootStepes)
        .field("runWalkDuration", &DarvikCharacter::runWalkDuration)
        .field("Rope1", &DarvikCharacter::Rope1)
        .field("Boat", &DarvikCharacter::Boat)
        .field("Wood1", &DarvikCharacter::Wood1)
        .field("Knife1", &DarvikCharacter::Knife1)
        .field("Rope1Number", &DarvikCharacter::Rope1Number)
        .field("BoatNumber", &DarvikCharacter::BoatNumber)
        .field("Wood1Number", &DarvikCharacter::Wood1Number)
        .field("Knife1Number", &DarvikCharacter::Knife1Number)
        .field("SubtiteleTexts", &DarvikCharacter::SubtiteleTexts)
        .field("Speed", &DarvikCharacter::Speed)
        .field("HorizontalMove", &DarvikCharacter::HorizontalMove)
        .field("MoveRight", &DarvikCharacter::MoveRight)
        .field("MoveLeft", &DarvikCharacter::MoveLeft)
        .field("BI", &DarvikCharacter::BI)
        .field("CutSceneAndBoxStepes", &DarvikCharacter::CutSceneAndBoxStepes)
        .field("ObjectExistingNumber", &DarvikCharacter::ObjectExistingNumber)
        .field("Timline1_1LoopNumber", &DarvikCharacter::Timline1_1LoopNumber)
        .field("ObjectInSceneToDestroy", &DarvikCharacter::ObjectInSceneToDestroy)
        .field("alive", &DarvikCharacter::alive)
        .field("RunningNumber", &DarvikCharacter::RunningNumber)
        .field("SpeedRunning", &DarvikCharacter::SpeedRunning)
        .field("Level_Number", &DarvikCharacter::Level_Number)
        .field("Knife", &DarvikCharacter::Knife)
        .field("TimeLine_First", &DarvikCharacter::TimeLine_First)
        .field("TimeLine_1_1", &DarvikCharacter::TimeLine_1_1)
        .field("TimeLine_1_2", &DarvikCharacter::TimeLine_1_2)
        .field("TimeLine_1_3", &DarvikCharacter::TimeLine_1_3)
        .field("TimeLine_1_4", &DarvikCharacter::TimeLine_1_4)
        .field("ObjectsInScene", &DarvikCharacter::ObjectsInScene)
        .field("ObjectNumber", &DarvikCharacter::ObjectNumber)
        .field("HeartBeat", &DarvikCharacter::HeartBeat)
        .field("ObjectExisting", &DarvikCharacter::ObjectExisting)
        .field("ObjectExistingSprits", &DarvikCharacter::ObjectExistingSprits)
        .field("MoveHelpImage", &DarvikCharacter::MoveHelpImage)
        .field("HelpBook_Fa", &DarvikCharacter::HelpBook_Fa)
        .field("HelpBook_En", &DarvikCharacter::HelpBook_En)
        .field("BlackLithing", &DarvikCharacter::BlackLithing)
        .field("BlackLithing1_2", &DarvikCharacter::BlackLithing1_2)
        .field("BlackLithing1_5", &DarvikCharacter::BlackLithing1_5)
        .field("TextsInScene", &DarvikCharacter::TextsInScene)
        .field("Level1Knife", &DarvikCharacter::Level1Knife)
        .field("BlackLithingSound", &DarvikCharacter::BlackLithingSound)
        .field("GameOver_Sound1", &DarvikCharacter::GameOver_Sound1)
        .field("GameOverMusic", &DarvikCharacter::GameOverMusic)
        .field("TouchSFX", &DarvikCharacter::TouchSFX)
        .field("FootStepesRunning", &DarvikCharacter::FootStepesRunning)
        .field("SliderTouch", &DarvikCharacter::SliderTouch)
        .field("SliderTouch2", &DarvikCharacter::SliderTouch2)
        .field("SliderTouch3", &DarvikCharacter::SliderTouch3)
        .field("LitghingImageEffect", &DarvikCharacter::LitghingImageEffect)
        .field("Rock_Knife", &DarvikCharacter::Rock_Knife)
        .field("Character", &DarvikCharacter::Character)
        .field("LeftButton", &DarvikCharacter::LeftButton)
        .field("RightButton", &DarvikCharacter::RightButton)
        .field("PauseButton", &DarvikCharacter::PauseButton)
        .field("Loading", &DarvikCharacter::Loading)
        .field("PausePanel", &DarvikCharacter::PausePanel)
        .field("vcam", &DarvikCharacter::vcam)
        .field("ClickBox", &DarvikCharacter::ClickBox)
        .field("ClickBox_2", &DarvikCharacter::ClickBox_2)
        .field("MainMenu_Canvas", &DarvikCharacter::MainMenu_Canvas)
        .field("ViewHelpBook", &DarvikCharacter::ViewHelpBook)
        .field("GameOverText", &DarvikCharacter::GameOverText)
        .method("PointerDownLeft", &DarvikCharacter::PointerDownLeft)
        .method("PointerDownRight", &DarvikCharacter::PointerDownRight)
        .method("PointerUpLeft", &DarvikCharacter::PointerUpLeft)
        .method("PointerUpRight", &DarvikCharacter::PointerUpRight)
        .method("RunningEnable", &DarvikCharacter::RunningEnable)
        .method("NewGame", &DarvikCharacter::NewGame)
        .method("TimeLine_1_4_show", &DarvikCharacter::TimeLine_1_4_show)
        .method("Pause", &DarvikCharacter::Pause)
        .method("Resume", &DarvikCharacter::Resume)
        .method("TouchSound", &DarvikCharacter::TouchSound)
        .method("BlackLithingHide", &DarvikCharacter::BlackLithingHide)
        .method("ClickOnKnife", &DarvikCharacter::ClickOnKnife)
        .method("SliderOnKnife2", &DarvikCharacter::SliderOnKnife2)
        .method("SliderOnKnife3", &DarvikCharacter::SliderOnKnife3)
        .method("SliderOnKnife", &DarvikCharacter::SliderOnKnife)
        .method("MoveButtonsDisable", &DarvikCharacter::MoveButtonsDisable)
        .method("MoveButtonsEnable", &DarvikCharacter::MoveButtonsEnable)
        .method("LoadingHome", &DarvikCharacter::LoadingHome)
        .method("Loading_RetryLevel", &DarvikCharacter::Loading_RetryLevel)
        .method("LoadingNextLevel", &DarvikCharacter::LoadingNextLevel)
        .method("ObjectsInTheScenEnable", &DarvikCharacter::ObjectsInTheScenEnable)
        .method("ObjectsInTheScenDisable", &DarvikCharacter::ObjectsInTheScenDisable)
        .method("HelpBook", &DarvikCharacter::HelpBook)
        .method("knifeObtained", &DarvikCharacter::knifeObtained)
        .method("Rope1Obtained", &DarvikCharacter::Rope1Obtained)
        .method("Wood1Obtained", &DarvikCharacter::Wood1Obtained)
        .method("BoatObtained", &DarvikCharacter::BoatObtained)
        .method("ObtainedItem", &DarvikCharacter::ObtainedItem)
        .method("ObtainedItemsToSelect_0", &DarvikCharacter::ObtainedItemsToSelect_0)
        .method("ObtainedItemsToSelect_1", &DarvikCharacter::ObtainedItemsToSelect_1)
        .method("ObtainedItemsToSelect_2", &DarvikCharacter::ObtainedItemsToSelect_2)
        .method("ObtainedItemsDeSelect_0", &DarvikCharacter::ObtainedItemsDeSelect_0)
        .method("ObtainedItemsDeSelect_1", &DarvikCharacter::ObtainedItemsDeSelect_1)
        .method("ObtainedItemsDeSelect_2", &DarvikCharacter::ObtainedItemsDeSelect_2)
        .method("TouchSfx", &DarvikCharacter::TouchSfx)
        .method("Destroy", &DarvikCharacter::Destroy)
        .method("EnglishLanguageSet", &DarvikCharacter::EnglishLanguageSet)
        .method("FarsiLanguageSet", &DarvikCharacter::FarsiLanguageSet)
        .method("BoatWoodButton", &DarvikCharacter::BoatWoodButton)
        .method("ConvertTextLanguage", &DarvikCharacter::ConvertTextLanguage)
        .method("getRateToGame", &DarvikCharacter::getRateToGame)
        .delayed("Movement", &DarvikCharacter::Movement)
        .delayed("Animation_1_1", &DarvikCharacter::Animation_1_1)
        .delayed("MainMenu_DeActive", &DarvikCharacter::MainMenu_DeActive)
        .delayed("Cutscene1_Timline1_1Desable", &DarvikCharacter::Cutscene1_Timline1_1Desable)
        .delayed("LitghingImageEffectEnable", &DarvikCharacter::LitghingImageEffectEnable)
        .delayed("LitghingImageEffectDesable", &DarvikCharacter::LitghingImageEffectDesable)
        .delayed("GameOver", &DarvikCharacter::GameOver)
        .delayed("GameOver2", &DarvikCharacter::GameOver2)
        .delayed("GameOver2_1", &DarvikCharacter::GameOver2_1)
        .delayed("Home", &DarvikCharacter::Home)
        .delayed("NextLevel", &DarvikCharacter::NextLevel)
        .validate(&DarvikCharacter::problem)
        .order(order::kFirst);
    r.script<DarvikCharacter_Level2>("DarvikCharacter_Level2")
        .tags(trigger_tags::kDarvikCharacter_Level2)
        .field("idleAnimationName", &DarvikCharacter_Level2::idleAnimationName)
        .field("walkAnimationName", &DarvikCharacter_Level2::walkAnimationName)
        .field("PullOutAnimationName", &DarvikCharacter_Level2::PullOutAnimationName)
        .field("FootStepes", &DarvikCharacter_Level2::FootStepes)
        .field("Speed", &DarvikCharacter_Level2::Speed)
        .field("HorizontalMove", &DarvikCharacter_Level2::HorizontalMove)
        .field("MoveRight", &DarvikCharacter_Level2::MoveRight)
        .field("MoveLeft", &DarvikCharacter_Level2::MoveLeft)
        .field("BI", &DarvikCharacter_Level2::BI)
        .field("Level_Number", &DarvikCharacter_Level2::Level_Number)
        .field("CutSceneAndBoxStepes", &DarvikCharacter_Level2::CutSceneAndBoxStepes)
        .field("SubtiteleTexts", &DarvikCharacter_Level2::SubtiteleTexts)
        .field("TimeLine_First", &DarvikCharacter_Level2::TimeLine_First)
        .field("TimeLine_2_1", &DarvikCharacter_Level2::TimeLine_2_1)
        .field("BlackLithing", &DarvikCharacter_Level2::BlackLithing)
        .field("BlackLithing1_2", &DarvikCharacter_Level2::BlackLithing1_2)
        .field("BlackLithing1_5", &DarvikCharacter_Level2::BlackLithing1_5)
        .field("BlackLithingSound", &DarvikCharacter_Level2::BlackLithingSound)
        .field("SliderTouch", &DarvikCharacter_Level2::SliderTouch)
        .field("TextsInScene", &DarvikCharacter_Level2::TextsInScene)
        .field("HelpBook_Fa", &DarvikCharacter_Level2::HelpBook_Fa)
        .field("HelpBook_En", &DarvikCharacter_Level2::HelpBook_En)
        .field("LitghingImageEffect", &DarvikCharacter_Level2::LitghingImageEffect)
        .field("Character", &DarvikCharacter_Level2::Character)
        .field("LeftButton", &DarvikCharacter_Level2::LeftButton)
        .field("RightButton", &DarvikCharacter_Level2::RightButton)
        .field("Loading", &DarvikCharacter_Level2::Loading)
        .field("PausePanel", &DarvikCharacter_Level2::PausePanel)
        .field("PauseButton", &DarvikCharacter_Level2::PauseButton)
        .field("TouchSFX", &DarvikCharacter_Level2::TouchSFX)
        .field("ClickBox", &DarvikCharacter_Level2::ClickBox)
        .field("ClickBox_2", &DarvikCharacter_Level2::ClickBox_2)
        .field("MainMenu_Canvas", &DarvikCharacter_Level2::MainMenu_Canvas)
        .field("ViewHelpBook", &DarvikCharacter_Level2::ViewHelpBook)
        .method("PointerDownLeft", &DarvikCharacter_Level2::PointerDownLeft)
        .method("PointerDownRight", &DarvikCharacter_Level2::PointerDownRight)
        .method("PointerUpLeft", &DarvikCharacter_Level2::PointerUpLeft)
        .method("PointerUpRight", &DarvikCharacter_Level2::PointerUpRight)
        .method("NewGame", &DarvikCharacter_Level2::NewGame)
        .method("Animation_1_1", &DarvikCharacter_Level2::Animation_1_1)
        .method("MainMenu_DeActive", &DarvikCharacter_Level2::MainMenu_DeActive)
        .method("Pause", &DarvikCharacter_Level2::Pause)
        .method("Resume", &DarvikCharacter_Level2::Resume)
        .method("TouchSound", &DarvikCharacter_Level2::TouchSound)
        .method("BlackLithingHide", &DarvikCharacter_Level2::BlackLithingHide)
        .method("SliderOnDarvik", &DarvikCharacter_Level2::SliderOnDarvik)
        .method("MoveButtonsDisable", &DarvikCharacter_Level2::MoveButtonsDisable)
        .method("MoveButtonsEnable", &DarvikCharacter_Level2::MoveButtonsEnable)
        .method("LitghingImageEffectEnable", &DarvikCharacter_Level2::LitghingImageEffectEnable)
        .method("Cutscene1_Timline1_1Desable", &DarvikCharacter_Level2::Cutscene1_Timline1_1Desable)
        .method("LoadingHome", &DarvikCharacter_Level2::LoadingHome)
        .method("Home", &DarvikCharacter_Level2::Home)
        .method("LoadingNextLevel", &DarvikCharacter_Level2::LoadingNextLevel)
        .method("NextLevel", &DarvikCharacter_Level2::NextLevel)
        .method("HelpBook", &DarvikCharacter_Level2::HelpBook)
        .method("EnglishLanguageSet", &DarvikCharacter_Level2::EnglishLanguageSet)
        .method("FarsiLanguageSet", &DarvikCharacter_Level2::FarsiLanguageSet)
        .method("ConvertTextLanguage", &DarvikCharacter_Level2::ConvertTextLanguage)
        .delayed("LitghingImageEffectDesable", &DarvikCharacter_Level2::LitghingImageEffectDesable)
        .validate(&DarvikCharacter_Level2::problem)
        .order(order::kFirst);
    // LampButtonInt and PowerOutlotInt are made when a level-four scene starts.
    r.script<DarvikCharacter2>("DarvikCharacter2")
        .tags(trigger_tags::kDarvikCharacter2)
        .field("idleAnimationName", &DarvikCharacter2::idleAnimationName)
        .field("walkAnimationName", &DarvikCharacter2::walkAnimationName)
        .field("Running", &DarvikCharacter2::Running)
        .field("Animation1", &DarvikCharacter2::Animation1)
        .field("Animation2", &DarvikCharacter2::Animation2)
        .field("Animation3", &DarvikCharacter2::Animation3)
        .field("Animation4", &DarvikCharacter2::Animation4)
        .field("Animation5", &DarvikCharacter2::Animation5)
        .field("Animation6", &DarvikCharacter2::Animation6)
        .field("Animation7", &DarvikCharacter2::Animation7)
        .field("FootStepes", &DarvikCharacter2::FootStepes)
        .field("FootStepesRunning", &DarvikCharacter2::FootStepesRunning)
        .field("runWalkDuration", &DarvikCharacter2::runWalkDuration)
        .field("ViewHelpBook", &DarvikCharacter2::ViewHelpBook)
        .field("RedBallyBranch", &DarvikCharacter2::RedBallyBranch)
        .field("PurpleFlower", &DarvikCharacter2::PurpleFlower)
        .field("BlueBlue", &DarvikCharacter2::BlueBlue)
        .field("DryLeaf", &DarvikCharacter2::DryLeaf)
        .field("RedTree", &DarvikCharacter2::RedTree)
        .field("Carrot", &DarvikCharacter2::Carrot)
        .field("Axe", &DarvikCharacter2::Axe)
        .field("Quartz", &DarvikCharacter2::Quartz)
        .field("Books_Level3", &DarvikCharacter2::Books_Level3)
        .field("BookNumbers_Level3", &DarvikCharacter2::BookNumbers_Level3)
        .field("Bangers", &DarvikCharacter2::Bangers)
        .field("Koodak", &DarvikCharacter2::Koodak)
        .field("PowerOutlot", &DarvikCharacter2::PowerOutlot)
        .field("LampButton", &DarvikCharacter2::LampButton)
        .field("LampButtonSprites", &DarvikCharacter2::LampButtonSprites)
        .field("StonePuzzleButtonSprites", &DarvikCharacter2::StonePuzzleButtonSprites)
        .field("StoneButton", &DarvikCharacter2::StoneButton)
        .field("FuseBoxSolved", &DarvikCharacter2::FuseBoxSolved)
        .field("YellowFuse", &DarvikCharacter2::YellowFuse)
        .field("BlueFuse", &DarvikCharacter2::BlueFuse)
        .field("RedFuse", &DarvikCharacter2::RedFuse)
        .field("Bridge_Animation", &DarvikCharacter2::Bridge_Animation)
        .field("StonePuzzle", &DarvikCharacter2::StonePuzzle)
        .field("Stone0", &DarvikCharacter2::Stone0)
        .field("Stone1", &DarvikCharacter2::Stone1)
        .field("Stone2", &DarvikCharacter2::Stone2)
        .field("Stone3", &DarvikCharacter2::Stone3)
        .field("Stone4", &DarvikCharacter2::Stone4)
        .field("BoatMove_Animation", &DarvikCharacter2::BoatMove_Animation)
        .field("SpeedRunning", &DarvikCharacter2::SpeedRunning)
        .field("Speed", &DarvikCharacter2::Speed)
        .field("HorizontalMove", &DarvikCharacter2::HorizontalMove)
        .field("MoveRight", &DarvikCharacter2::MoveRight)
        .field("MoveLeft", &DarvikCharacter2::MoveLeft)
        .field("BI", &DarvikCharacter2::BI)
        .field("LevelSave", &DarvikCharacter2::LevelSave)
        .field("RunningNumber", &DarvikCharacter2::RunningNumber)
        .field("ObjectExistingNumber", &DarvikCharacter2::ObjectExistingNumber)
        .field("ObjectInSceneToDestroy", &DarvikCharacter2::ObjectInSceneToDestroy)
        .field("Level_Number", &DarvikCharacter2::Level_Number)
        .field("ObjectsInScene", &DarvikCharacter2::ObjectsInScene)
        .field("ObjectNumber", &DarvikCharacter2::ObjectNumber)
        .field("GameTexts", &DarvikCharacter2::GameTexts)
        .field("ObjectExisting", &DarvikCharacter2::ObjectExisting)
        .field("Audios", &DarvikCharacter2::Audios)
        .field("BoxColiders2D", &DarvikCharacter2::BoxColiders2D)
        .field("GameOverMusic", &DarvikCharacter2::GameOverMusic)
        .field("TouchSFX", &DarvikCharacter2::TouchSFX)
        .field("PickUp", &DarvikCharacter2::PickUp)
        .field("TextsInScene", &DarvikCharacter2::TextsInScene)
        .field("SubtiteleTexts", &DarvikCharacter2::SubtiteleTexts)
        .field("SubtiteleBG", &DarvikCharacter2::SubtiteleBG)
        .field("HelpBook_Fa", &DarvikCharacter2::HelpBook_Fa)
        .field("HelpBook_En", &DarvikCharacter2::HelpBook_En)
        .field("SliderTouch", &DarvikCharacter2::SliderTouch)
        .field("SliderTouch2", &DarvikCharacter2::SliderTouch2)
        .field("Character", &DarvikCharacter2::Character)
        .field("LeftButton", &DarvikCharacter2::LeftButton)
        .field("RightButton", &DarvikCharacter2::RightButton)
        .field("Loading", &DarvikCharacter2::Loading)
        .field("PausePanel", &DarvikCharacter2::PausePanel)
        .field("PauseButton", &DarvikCharacter2::PauseButton)
        .field("vcam", &DarvikCharacter2::vcam)
        .field("ClickBox", &DarvikCharacter2::ClickBox)
        .field("ClickBox_2", &DarvikCharacter2::ClickBox_2)
        .field("MainMenu_Canvas", &DarvikCharacter2::MainMenu_Canvas)
        .field("GameOverText", &DarvikCharacter2::GameOverText)
        .method("PointerDownLeft", &DarvikCharacter2::PointerDownLeft)
        .method("PointerDownRight", &DarvikCharacter2::PointerDownRight)
        .method("PointerUpLeft", &DarvikCharacter2::PointerUpLeft)
        .method("PointerUpRight", &DarvikCharacter2::PointerUpRight)
        .method("RunningEnable", &DarvikCharacter2::RunningEnable)
        .method("HelpBook", &DarvikCharacter2::HelpBook)
        .method("Pause", &DarvikCharacter2::Pause)
        .method("Resume", &DarvikCharacter2::Resume)
        .method("TouchSound", &DarvikCharacter2::TouchSound)
        .method("LoadingHome", &DarvikCharacter2::LoadingHome)
        .method("Loading_RetryLevel", &DarvikCharacter2::Loading_RetryLevel)
        .method("LoadingNextLevel", &DarvikCharacter2::LoadingNextLevel)
        .method("NewGameStory", &DarvikCharacter2::NewGameStory)
        .method("PickUpSound", &DarvikCharacter2::PickUpSound)
        .method("ObtainedItem", &DarvikCharacter2::ObtainedItem)
        .method("Destroy", &DarvikCharacter2::Destroy)
        .method("PickingUpAnimation", &DarvikCharacter2::PickingUpAnimation)
        .method("FirstAction", &DarvikCharacter2::FirstAction)
        .method("MoveButtonsDisable", &DarvikCharacter2::MoveButtonsDisable)
        .method("MoveButtonsEnable", &DarvikCharacter2::MoveButtonsEnable)
        .method("MainMenu_DeActive", &DarvikCharacter2::MainMenu_DeActive)
        .method("ObjectsInTheScenEnable", &DarvikCharacter2::ObjectsInTheScenEnable)
        .method("ObjectsInTheScenDisable", &DarvikCharacter2::ObjectsInTheScenDisable)
        .method("ObjectDeleyUnselcteing", &DarvikCharacter2::ObjectDeleyUnselcteing)
        .method("EnglishLanguageSet", &DarvikCharacter2::EnglishLanguageSet)
        .method("FarsiLanguageSet", &DarvikCharacter2::FarsiLanguageSet)
        .method("EnglishLanguageSet_Level4", &DarvikCharacter2::EnglishLanguageSet_Level4)
        .method("FarsiLanguageSet_Level4", &DarvikCharacter2::FarsiLanguageSet_Level4)
        .method("EnglishLanguageSet_Level5", &DarvikCharacter2::EnglishLanguageSet_Level5)
        .method("FarsiLanguageSet_Level5", &DarvikCharacter2::FarsiLanguageSet_Level5)
        .method("ConvertTextLanguage_Level3", &DarvikCharacter2::ConvertTextLanguage_Level3)
        .method("ConvertTextLanguage_Level4", &DarvikCharacter2::ConvertTextLanguage_Level4)
        .method("ConvertTextLanguage_Level5", &DarvikCharacter2::ConvertTextLanguage_Level5)
        .method("getRateToGame", &DarvikCharacter2::getRateToGame)
        .method("Aparat_Url", &DarvikCharacter2::Aparat_Url)
        .method("Youtube_Url", &DarvikCharacter2::Youtube_Url)
        .method("East1", &DarvikCharacter2::East1)
        .method("West1", &DarvikCharacter2::West1)
        .method("South1", &DarvikCharacter2::South1)
        .method("North1", &DarvikCharacter2::North1)
        .method("End", &DarvikCharacter2::End)
        .method("ToolsSelcting_Level3", &DarvikCharacter2::ToolsSelcting_Level3)
        .method("QuartzObtaining", &DarvikCharacter2::QuartzObtaining)
        .method("EvrythingObtained", &DarvikCharacter2::EvrythingObtained)
        .method("EvrythingFire", &DarvikCharacter2::EvrythingFire)
        .method("AfterMath", &DarvikCharacter2::AfterMath)
        .method("ClickOnHomeDoor", &DarvikCharacter2::ClickOnHomeDoor)
        .method("LampButtonSelect", &DarvikCharacter2::LampButtonSelect)
        .method("PoweroutlotSelect", &DarvikCharacter2::PoweroutlotSelect)
        .method("FuseBox2", &DarvikCharacter2::FuseBox2)
        .method("StoneButtonSelect", &DarvikCharacter2::StoneButtonSelect)
        .method("EndOfLevel4", &DarvikCharacter2::EndOfLevel4)
        .method("BoatMove", &DarvikCharacter2::BoatMove)
        .delayed("AudiosPlay", &DarvikCharacter2::AudiosPlay)
        .delayed("GameOver", &DarvikCharacter2::GameOver)
        .delayed("Home", &DarvikCharacter2::Home)
        .delayed("NextLevel", &DarvikCharacter2::NextLevel)
        .delayed("EvrythingFire2", &DarvikCharacter2::EvrythingFire2)
        .delayed("Explosion", &DarvikCharacter2::Explosion)
        .delayed("Explosion2", &DarvikCharacter2::Explosion2)
        .delayed("Explosion3", &DarvikCharacter2::Explosion3)
        .delayed("DarkHand1", &DarvikCharacter2::DarkHand1)
        .delayed("DarkHand1_End", &DarvikCharacter2::DarkHand1_End)
        .delayed("GameOver_Bridge", &DarvikCharacter2::GameOver_Bridge)
        .delayed("Retry_Bridge", &DarvikCharacter2::Retry_Bridge)
        .delayed("DarkCreature_1", &DarvikCharacter2::DarkCreature_1)
        .delayed("DarkCreature_1_1", &DarvikCharacter2::DarkCreature_1_1)
        .delayed("DarkCreature_1_2", &DarvikCharacter2::DarkCreature_1_2)
        .delayed("DarkCreature_2_1", &DarvikCharacter2::DarkCreature_2_1)
        .delayed("DarkCreature_2_2", &DarvikCharacter2::DarkCreature_2_2)
        .delayed("Fv1", &DarvikCharacter2::Fv1)
        .delayed("Fv2", &DarvikCharacter2::Fv2)
        .delayed("EndAnimation", &DarvikCharacter2::EndAnimation)
        .validate(&DarvikCharacter2::problem)
        .order(order::kFirst);
    r.script<Level4_DarkHand1>("Level4_DarkHand1")
        .field("Animation1", &Level4_DarkHand1::Animation1)
        .field("Animation2", &Level4_DarkHand1::Animation2)
        .field("DarkHand1", &Level4_DarkHand1::DarkHand1)
        .method("DarkHand1_AnimationNumber2_Click", &Level4_DarkHand1::DarkHand1_AnimationNumber2_Click)
        .method("DarkHand2_AnimationNumber2_Click", &Level4_DarkHand1::DarkHand2_AnimationNumber2_Click)
        .delayed("DarkHand1_AnimationNumber2", &Level4_DarkHand1::DarkHand1_AnimationNumber2);
    // ---- end of episode one heroes ----

    // ---- episode two hero ----
    r.script<DarvikCharacter_Part2>("DarvikCharacter_Part2")
        .tags(DarvikCharacter_Part2::comparedTags())
        .field("idleAnimationName", &DarvikCharacter_Part2::idleAnimationName)
        .field("walkAnimationName", &DarvikCharacter_Part2::walkAnimationName)
        .field("Running", &DarvikCharacter_Part2::Running)
        .field("Animation1", &DarvikCharacter_Part2::Animation1)
        .field("Animation2", &DarvikCharacter_Part2::Animation2)
        .field("Animation3", &DarvikCharacter_Part2::Animation3)
        .field("Animation4", &DarvikCharacter_Part2::Animation4)
        .field("Animation5", &DarvikCharacter_Part2::Animation5)
        .field("Animation6", &DarvikCharacter_Part2::Animation6)
        .field("Animation7", &DarvikCharacter_Part2::Animation7)
        .field("Strike_1", &DarvikCharacter_Part2::Strike_1)
        .field("Death", &DarvikCharacter_Part2::Death)
        .field("FootStepes", &DarvikCharacter_Part2::FootStepes)
        .field("FootStepesRunning", &DarvikCharacter_Part2::FootStepesRunning)
        .field("Breath", &DarvikCharacter_Part2::Breath)
        .field("runWalkDuration", &DarvikCharacter_Part2::runWalkDuration)
        .field("skeletonAnimation", &DarvikCharacter_Part2::skeletonAnimation)
        .field("SpeedRunning", &DarvikCharacter_Part2::SpeedRunning)
        .field("Speed", &DarvikCharacter_Part2::Speed)
        .field("HorizontalMove", &DarvikCharacter_Part2::HorizontalMove)
        .field("MoveRight", &DarvikCharacter_Part2::MoveRight)
        .field("MoveLeft", &DarvikCharacter_Part2::MoveLeft)
        .field("RB", &DarvikCharacter_Part2::RB)
        .field("BI", &DarvikCharacter_Part2::BI)
        .field("Target_Level", &DarvikCharacter_Part2::Target_Level)
        .field("RunningNumber", &DarvikCharacter_Part2::RunningNumber)
        .field("Character_X_Scale", &DarvikCharacter_Part2::Character_X_Scale)
        .field("Character_Y_Scale", &DarvikCharacter_Part2::Character_Y_Scale)
        .field("Level_Number", &DarvikCharacter_Part2::Level_Number)
        .field("ObjectsInScene", &DarvikCharacter_Part2::ObjectsInScene)
        .field("ObjectNumber", &DarvikCharacter_Part2::ObjectNumber)
        .field("ObjectExisting", &DarvikCharacter_Part2::ObjectExisting)
        .field("ClickBox_1_Buttons", &DarvikCharacter_Part2::ClickBox_1_Buttons)
        .field("ClickBox_2_Buttons", &DarvikCharacter_Part2::ClickBox_2_Buttons)
        .field("ClickBox_3_Buttons", &DarvikCharacter_Part2::ClickBox_3_Buttons)
        .field("ClickBox_1_Magnifires", &DarvikCharacter_Part2::ClickBox_1_Magnifires)
        .field("ClickBox_2_Magnifires", &DarvikCharacter_Part2::ClickBox_2_Magnifires)
        .field("ClickBox_3_Magnifires", &DarvikCharacter_Part2::ClickBox_3_Magnifires)
        .field("ObjectExistingSprits", &DarvikCharacter_Part2::ObjectExistingSprits)
        .field("ObjectExistingStrings", &DarvikCharacter_Part2::ObjectExistingStrings)
        .field("Audios", &DarvikCharacter_Part2::Audios)
        .field("BoxColiders2D", &DarvikCharacter_Part2::BoxColiders2D)
        .field("SubtiteleTexts", &DarvikCharacter_Part2::SubtiteleTexts)
        .field("Scaping_Slideres", &DarvikCharacter_Part2::Scaping_Slideres)
        .field("Character", &DarvikCharacter_Part2::Character)
        .field("LeftButton", &DarvikCharacter_Part2::LeftButton)
        .field("RightButton", &DarvikCharacter_Part2::RightButton)
        .field("Strike_Button", &DarvikCharacter_Part2::Strike_Button)
        .field("Loading", &DarvikCharacter_Part2::Loading)
        .field("vcam", &DarvikCharacter_Part2::vcam)
        .field("ClickBox", &DarvikCharacter_Part2::ClickBox)
        .field("ClickBox_2", &DarvikCharacter_Part2::ClickBox_2)
        .field("Audio_Number", &DarvikCharacter_Part2::Audio_Number)
        .field("Hiding", &DarvikCharacter_Part2::Hiding)
        .field("t", &DarvikCharacter_Part2::t)
        .field("NormalVcamSize", &DarvikCharacter_Part2::NormalVcamSize)
        .field("Double_Running_Time", &DarvikCharacter_Part2::Double_Running_Time)
        .field("Time_Of_First_Move_Touch", &DarvikCharacter_Part2::Time_Of_First_Move_Touch)
        .field("Move_Button_Touch_Number", &DarvikCharacter_Part2::Move_Button_Touch_Number)
        .field("Zorev_Death_Number", &DarvikCharacter_Part2::Zorev_Death_Number)
        .field("Running_Time_Check", &DarvikCharacter_Part2::Running_Time_Check)
        .field("RunningVcamSize", &DarvikCharacter_Part2::RunningVcamSize)
        .field("RunningEnableNumber", &DarvikCharacter_Part2::RunningEnableNumber)
        .field("Chapter_Number", &DarvikCharacter_Part2::Chapter_Number)
        .field("Animators_Objects", &DarvikCharacter_Part2::Animators_Objects)
        .field("Zorev_Strike_Buttons", &DarvikCharacter_Part2::Zorev_Strike_Buttons)
        .field("Failure", &DarvikCharacter_Part2::Failure)
        .field("Slider_Passed", &DarvikCharacter_Part2::Slider_Passed)
        .method("PointerDownLeft", &DarvikCharacter_Part2::PointerDownLeft)
        .method("PointerUpLeft", &DarvikCharacter_Part2::PointerUpLeft)
        .method("PointerDownRight", &DarvikCharacter_Part2::PointerDownRight)
        .method("PointerUpRight", &DarvikCharacter_Part2::PointerUpRight)
        .method("RunningEnable", &DarvikCharacter_Part2::RunningEnable)
        .method("SetHeroAnimation", &DarvikCharacter_Part2::SetHeroAnimation)
        .method("MoveButtonsDisable", &DarvikCharacter_Part2::MoveButtonsDisable)
        .method("MoveButtonsEnable", &DarvikCharacter_Part2::MoveButtonsEnable)
        .method("Audios_Unpause", &DarvikCharacter_Part2::Audios_Unpause)
        .method("Audio_BGmusic_lvl_1_Mountain_Unpause",
                &DarvikCharacter_Part2::Audio_BGmusic_lvl_1_Mountain_Unpause)
        .method("ObjectsInTheScenEnable", &DarvikCharacter_Part2::ObjectsInTheScenEnable)
        .method("ObjectsInTheScenDisable", &DarvikCharacter_Part2::ObjectsInTheScenDisable)
        .method("OtherGames", &DarvikCharacter_Part2::OtherGames)
        .method("Aparat_Url", &DarvikCharacter_Part2::Aparat_Url)
        .method("Youtube_Url", &DarvikCharacter_Part2::Youtube_Url)
        .method("getRateToGame", &DarvikCharacter_Part2::getRateToGame)
        .method("Loading_Delay", &DarvikCharacter_Part2::Loading_Delay)
        .method("PickingUpAnimation", &DarvikCharacter_Part2::PickingUpAnimation)
        .method("Escape_Slider", &DarvikCharacter_Part2::Escape_Slider)
        .method("Strike_1_Button_Pushed", &DarvikCharacter_Part2::Strike_1_Button_Pushed)
        .delayed("NextLevel", &DarvikCharacter_Part2::NextLevel)
        .delayed("Failure_In_Escaping", &DarvikCharacter_Part2::Failure_In_Escaping)
        .delayed("After_Strike_1", &DarvikCharacter_Part2::After_Strike_1)
        .order(order::kFirst)
        .validate(&DarvikCharacter_Part2::problem);
    // ---- end of episode two hero ----

    // Persistent music and ambience players: the first copy of each becomes the run's shared player.
    r.script<BGmusic>("BGmusic");
    r.script<BGmusic_lvl_1_Mountain>("BGmusic_lvl_1_Mountain");
    r.script<BGmusic_lvl_1_Creepy>("BGmusic_lvl_1_Creepy");
    r.script<ZorevVideo_BG_Music>("ZorevVideo_BG_Music");
    r.script<BuidlingAmbient_1_Sound>("BuidlingAmbient_1_Sound");
    r.script<BuidlingAmbient_2_Sound>("BuidlingAmbient_2_Sound");
    // Control scripts that pause, resume or restart the players when their objects become active.
    r.script<BuildingAmbient_Pasuse>("BuildingAmbient_Pasuse")
        .field("Set_Sound", &BuildingAmbient_Pasuse::Set_Sound)
        .method("Pause_ambient", &BuildingAmbient_Pasuse::Pause_ambient)
        .method("UnPause_ambient", &BuildingAmbient_Pasuse::UnPause_ambient);
    r.script<Scary_Park_Ambient_Play>("Scary_Park_Ambient_Play")
        .field("Ambient_Play", &Scary_Park_Ambient_Play::Ambient_Play);
    r.script<Scary_Park_Ambient_Play_2>("Scary_Park_Ambient_Play_2")
        .field("Ambient_Play", &Scary_Park_Ambient_Play_2::Ambient_Play);
    r.script<Scary_Park_Ambient_Play_3>("Scary_Park_Ambient_Play_3")
        .field("Ambient_Play", &Scary_Park_Ambient_Play_3::Ambient_Play);
    r.script<Scary_Ambient_Play>("Scary_Ambient_Play")
        .field("Ambient_Play", &Scary_Ambient_Play::Ambient_Play);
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
