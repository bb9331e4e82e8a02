#pragma once

#include <array>
#include <optional>
#include <string_view>

// Every saved key of the game, as the save format spells it (misspellings are part of the format and
// must stay). Scripts name keys only through these constants.
namespace umbra::keys {

enum class KeyType { Int, Float, String };

struct IntKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::Int;
};
struct FloatKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::Float;
};
struct StringKey {
    std::string_view name;
    static constexpr KeyType type = KeyType::String;
};

// Progress and routing.
inline constexpr IntKey LevelSave{"LevelSave"};
inline constexpr IntKey Chapter_Number_Passed{"Chapter_Number_Passed"};
inline constexpr IntKey Chapter_Selecet_From_Menu{"Chapter_Selecet_From_Menu"};
inline constexpr IntKey Chapter3_Selected{"Chapter3_Selected"};
inline constexpr IntKey Game_Completed{"Game_Completed"};
inline constexpr IntKey LevelPassed{"LevelPassed"};

// Settings.
inline constexpr IntKey ShowSubtitle{"ShowSubtitle"};
inline constexpr IntKey FrameRate{"FrameRate"};
inline constexpr IntKey Graphic_Quality{"Graphic_Quality"};
inline constexpr FloatKey musicVolume{"musicVolume"};
inline constexpr IntKey EnglishLanguage{"EnglishLanguage"};
inline constexpr IntKey TargetFPS{"TargetFPS"};
inline constexpr IntKey QualityLevel{"QualityLevel"};
inline constexpr IntKey ButtonsHelp{"ButtonsHelp"};

// Store flavour.
inline constexpr IntKey CafeBazaar{"CafeBazaar"};
inline constexpr IntKey Myket{"Myket"};

// Launch and rating counters.
inline constexpr IntKey NumberOfTimes{"NumberOfTimes"};
inline constexpr IntKey NumberOfTimesPlayed{"NumberOfTimesPlayed"};
inline constexpr IntKey GiveAStar_Yes_Number{"GiveAStar_Yes_Number"};
inline constexpr IntKey Get_Rate_Yes{"Get_Rate_Yes"};

// Found-object slots and objective hint.
inline constexpr StringKey ButtonStatus0{"ButtonStatus0"};
inline constexpr StringKey ButtonStatus1{"ButtonStatus1"};
inline constexpr StringKey ButtonStatus2{"ButtonStatus2"};
inline constexpr StringKey ButtonStatus3{"ButtonStatus3"};
inline constexpr std::array<StringKey, 4> ButtonStatusSlots{ButtonStatus0, ButtonStatus1, ButtonStatus2,
                                                            ButtonStatus3};
inline constexpr StringKey Target_Help{"Target_Help"};

// Episode two, chapter one (scenes 3-7).
inline constexpr IntKey AfterPark{"AfterPark"};
inline constexpr IntKey AfterWaterWell{"AfterWaterWell"};
inline constexpr IntKey HandelFounded{"HandelFounded"};
inline constexpr IntKey HandelOnWaterWell{"HandelOnWaterWell"};
inline constexpr IntKey WaterWellHandle{"WaterWellHandle"};
inline constexpr IntKey LighterFounded{"LighterFounded"};
inline constexpr IntKey FenceKeyFounded{"FenceKeyFounded"};
inline constexpr IntKey FenceUnlock{"FenceUnlock"};
inline constexpr IntKey TriangelSymbolFounded{"TriangelSymbolFounded"};
inline constexpr IntKey TriangleSymbol{"TriangleSymbol"};
inline constexpr IntKey TriangleSetInPlace{"TriangleSetInPlace"};
inline constexpr IntKey CircleSymbolFounded{"CircleSymbolFounded"};
inline constexpr IntKey CircleSetInPlace{"CircleSetInPlace"};
inline constexpr IntKey SquareSymbolFounded{"SquareSymbolFounded"};
inline constexpr IntKey FirstMantionTimeline{"FirstMantionTimeline"};
inline constexpr IntKey ParkDoor_Opened{"ParkDoor_Opened"};
inline constexpr IntKey ArrivedInWaterWell{"ArrivedInWaterWell"};
inline constexpr IntKey PhoneBooth_End{"PhoneBooth_End"};

// Episode two, chapter two (scenes 9-13).
inline constexpr IntKey First_DarkPark_Timeline{"First_DarkPark_Timeline"};

// Episode two, chapter three (scenes 14-26): arrival flags.
inline constexpr IntKey InformationRoom_To_Room1{"InformationRoom_To_Room1"};
inline constexpr IntKey ServerRoom_To_Room1{"ServerRoom_To_Room1"};
inline constexpr IntKey Room_1_To_InformationRoom{"Room_1_To_InformationRoom"};
inline constexpr IntKey InformationStaircase_To_InformationRoom{"InformationStaircase_To_InformationRoom"};
inline constexpr IntKey ExitFromRestRoom{"ExitFromRestRoom"};
inline constexpr IntKey ExitFromInformationStaircase{"ExitFromInformationStaircase"};
inline constexpr IntKey InformationRoom_To_InformationStaircase{"InformationRoom_To_InformationStaircase"};
inline constexpr IntKey GuardingStaircase_To_InformationStaircase{
    "GuardingStaircase_To_InformationStaircase"};
inline constexpr IntKey ExitFromGurdingRoom{"ExitFromGurdingRoom"};
inline constexpr IntKey InformationStaircase_To_GuardingStaircase{
    "InformationStaircase_To_GuardingStaircase"};
inline constexpr IntKey GuardingStaircase_To_GuardingRoom{"GuardingStaircase_To_GuardingRoom"};
inline constexpr IntKey CameraRoom_To_GuardingRoom{"CameraRoom_To_GuardingRoom"};
inline constexpr IntKey CameraRoom_After_ControllRoom_Position{"CameraRoom_After_ControllRoom_Position"};
inline constexpr IntKey ExitFromGuarding{"ExitFromGuarding"};

// Episode two, chapter three: other flags and counters.
inline constexpr IntKey Server_On{"Server_On"};
inline constexpr IntKey Server_AfterRunning_Position{"Server_AfterRunning_Position"};
inline constexpr IntKey ServerRoom_Opened{"ServerRoom_Opened"};
inline constexpr IntKey Camera_Room_System_On{"Camera_Room_System_On"};
inline constexpr IntKey Information_Room_System_On{"Information_Room_System_On"};
inline constexpr IntKey Controll_Room_System_On{"Controll_Room_System_On"};
inline constexpr IntKey Guarding_Room_System_On{"Guarding_Room_System_On"};
inline constexpr IntKey Direction0{"Direction0"};
inline constexpr IntKey Direction1{"Direction1"};
inline constexpr IntKey Direction2{"Direction2"};
inline constexpr IntKey Direction3{"Direction3"};
inline constexpr IntKey CrowbarFounded{"CrowbarFounded"};
inline constexpr IntKey RestRoomKeyFounded{"RestRoomKeyFounded"};
inline constexpr IntKey CardRank2Founded{"CardRank2Founded"};
inline constexpr IntKey CardRank3Founded{"CardRank3Founded"};
inline constexpr IntKey FloppyDiskFounded{"FloppyDiskFounded"};
inline constexpr IntKey FlappyDisk_Found{"FlappyDisk_Found"};
inline constexpr IntKey Desk_Drawer_Opened{"Desk_Drawer_Opened"};
inline constexpr IntKey GuardingRoom_Opened{"GuardingRoom_Opened"};
inline constexpr IntKey ClosetInGuardingRoom_Opened{"ClosetInGuardingRoom_Opened"};
inline constexpr IntKey CameraRoom_CardReader_Enable{"CameraRoom_CardReader_Enable"};
inline constexpr IntKey ControllRoom_CardReader_Enable{"ControllRoom_CardReader_Enable"};
inline constexpr IntKey GuardingSystem_Password_Found{"GuardingSystem_Password_Found"};
inline constexpr IntKey GuardingSystem_Password_Entered{"GuardingSystem_Password_Entered"};
inline constexpr IntKey ElevatorButton_Touched{"ElevatorButton_Touched"};
inline constexpr IntKey Hand_Print_1_Found{"Hand_Print_1_Found"};
inline constexpr IntKey Hand_Print_2_Found{"Hand_Print_2_Found"};
inline constexpr IntKey Hand_Print_3_Found{"Hand_Print_3_Found"};
inline constexpr IntKey Hand_Print_4_Found{"Hand_Print_4_Found"};
inline constexpr IntKey Hand_Print_5_Found{"Hand_Print_5_Found"};
inline constexpr IntKey All_Hands_Print_Found{"All_Hands_Print_Found"};
inline constexpr IntKey All_Hand_Print_Found{"All_Hand_Print_Found"};
inline constexpr IntKey Call_With_Mother_On_FloppyDisk{"Call_With_Mother_On_FloppyDisk"};
inline constexpr IntKey Falling_Thing{"Falling_Thing"};
inline constexpr IntKey First_Guarding_Room_Passed{"First_Guarding_Room_Passed"};
inline constexpr IntKey Scary_Boy_Ended{"Scary_Boy_Ended"};
inline constexpr IntKey Zorev_Video_End{"Zorev_Video_End"};
inline constexpr IntKey Elevator_Target_Help{"Elevator_Target_Help"};
inline constexpr IntKey Elevator_Password_Target_Help{"Elevator_Password_Target_Help"};
inline constexpr IntKey Mirror_Password_Target_Help{"Mirror_Password_Target_Help"};

// The key of hand print n (1-5). Any other number has no key: the caller then writes no print key,
// so a stray number can never create a key outside the save format.
constexpr std::optional<IntKey> handPrintFound(int n) {
    constexpr std::array<IntKey, 5> prints{Hand_Print_1_Found, Hand_Print_2_Found, Hand_Print_3_Found,
                                           Hand_Print_4_Found, Hand_Print_5_Found};
    if (n < 1 || n > 5) return std::nullopt;
    return prints[static_cast<std::size_t>(n - 1)];
}

// Episode two, chapter four (scenes 27-37).
inline constexpr IntKey First_Gem_Zorev_Passed{"First_Gem_Zorev_Passed"};
inline constexpr IntKey First_SawBlade_Timeline{"First_SawBlade_Timeline"};
inline constexpr IntKey Second_Gem_Set{"Second_Gem_Set"};
inline constexpr IntKey SecondGem_Death_Number{"SecondGem_Death_Number"};
inline constexpr IntKey ThirdGem_Death_Number{"ThirdGem_Death_Number"};

// Episode two, chapter five (scenes 38-44).
inline constexpr IntKey Mansion2_GameOver{"Mansion2_GameOver"};
inline constexpr IntKey Pottery_Paper_Found{"Pottery_Paper_Found"};
inline constexpr IntKey WallCandle_Puzzle_Sloved{"WallCandle_Puzzle_Sloved"};
inline constexpr IntKey Yelva_Mask_Found{"Yelva_Mask_Found"};

// Puzzle counters.
inline constexpr IntKey Puzzle_Book_Fixed_Number{"Puzzle_Book_Fixed_Number"};
inline constexpr IntKey Puzzle_Book_Sloved{"Puzzle_Book_Sloved"};
inline constexpr IntKey Puzzle_Cables_Fixed_Number{"Puzzle_Cables_Fixed_Number"};
inline constexpr IntKey Puzzle_Cables_Sloved{"Puzzle_Cables_Sloved"};
inline constexpr IntKey Puzzle_Masks_Fixed_Number{"Puzzle_Masks_Fixed_Number"};
inline constexpr IntKey Puzzle_Masks_Sloved{"Puzzle_Masks_Sloved"};

// The whole catalogue, for listings and checks of the save format.
struct KeyInfo {
    std::string_view name;
    KeyType type;
};

template <class K> constexpr KeyInfo infoOf(K key) {
    return {key.name, K::type};
}

inline constexpr std::array catalogue{
    infoOf(LevelSave),
    infoOf(Chapter_Number_Passed),
    infoOf(Chapter_Selecet_From_Menu),
    infoOf(Chapter3_Selected),
    infoOf(Game_Completed),
    infoOf(LevelPassed),
    infoOf(ShowSubtitle),
    infoOf(FrameRate),
    infoOf(Graphic_Quality),
    infoOf(musicVolume),
    infoOf(EnglishLanguage),
    infoOf(TargetFPS),
    infoOf(QualityLevel),
    infoOf(ButtonsHelp),
    infoOf(CafeBazaar),
    infoOf(Myket),
    infoOf(NumberOfTimes),
    infoOf(NumberOfTimesPlayed),
    infoOf(GiveAStar_Yes_Number),
    infoOf(Get_Rate_Yes),
    infoOf(ButtonStatus0),
    infoOf(ButtonStatus1),
    infoOf(ButtonStatus2),
    infoOf(ButtonStatus3),
    infoOf(Target_Help),
    infoOf(AfterPark),
    infoOf(AfterWaterWell),
    infoOf(HandelFounded),
    infoOf(HandelOnWaterWell),
    infoOf(WaterWellHandle),
    infoOf(LighterFounded),
    infoOf(FenceKeyFounded),
    infoOf(FenceUnlock),
    infoOf(TriangelSymbolFounded),
    infoOf(TriangleSymbol),
    infoOf(TriangleSetInPlace),
    infoOf(CircleSymbolFounded),
    infoOf(CircleSetInPlace),
    infoOf(SquareSymbolFounded),
    infoOf(FirstMantionTimeline),
    infoOf(ParkDoor_Opened),
    infoOf(ArrivedInWaterWell),
    infoOf(PhoneBooth_End),
    infoOf(First_DarkPark_Timeline),
    infoOf(InformationRoom_To_Room1),
    infoOf(ServerRoom_To_Room1),
    infoOf(Room_1_To_InformationRoom),
    infoOf(InformationStaircase_To_InformationRoom),
    infoOf(ExitFromRestRoom),
    infoOf(ExitFromInformationStaircase),
    infoOf(InformationRoom_To_InformationStaircase),
    infoOf(GuardingStaircase_To_InformationStaircase),
    infoOf(ExitFromGurdingRoom),
    infoOf(InformationStaircase_To_GuardingStaircase),
    infoOf(GuardingStaircase_To_GuardingRoom),
    infoOf(CameraRoom_To_GuardingRoom),
    infoOf(CameraRoom_After_ControllRoom_Position),
    infoOf(ExitFromGuarding),
    infoOf(Server_On),
    infoOf(Server_AfterRunning_Position),
    infoOf(ServerRoom_Opened),
    infoOf(Camera_Room_System_On),
    infoOf(Information_Room_System_On),
    infoOf(Controll_Room_System_On),
    infoOf(Guarding_Room_System_On),
    infoOf(Direction0),
    infoOf(Direction1),
    infoOf(Direction2),
    infoOf(Direction3),
    infoOf(CrowbarFounded),
    infoOf(RestRoomKeyFounded),
    infoOf(CardRank2Founded),
    infoOf(CardRank3Founded),
    infoOf(FloppyDiskFounded),
    infoOf(FlappyDisk_Found),
    infoOf(Desk_Drawer_Opened),
    infoOf(GuardingRoom_Opened),
    infoOf(ClosetInGuardingRoom_Opened),
    infoOf(CameraRoom_CardReader_Enable),
    infoOf(ControllRoom_CardReader_Enable),
    infoOf(GuardingSystem_Password_Found),
    infoOf(GuardingSystem_Password_Entered),
    infoOf(ElevatorButton_Touched),
    infoOf(Hand_Print_1_Found),
    infoOf(Hand_Print_2_Found),
    infoOf(Hand_Print_3_Found),
    infoOf(Hand_Print_4_Found),
    infoOf(Hand_Print_5_Found),
    infoOf(All_Hands_Print_Found),
    infoOf(All_Hand_Print_Found),
    infoOf(Call_With_Mother_On_FloppyDisk),
    infoOf(Falling_Thing),
    infoOf(First_Guarding_Room_Passed),
    infoOf(Scary_Boy_Ended),
    infoOf(Zorev_Video_End),
    infoOf(Elevator_Target_Help),
    infoOf(Elevator_Password_Target_Help),
    infoOf(Mirror_Password_Target_Help),
    infoOf(First_Gem_Zorev_Passed),
    infoOf(First_SawBlade_Timeline),
    infoOf(Second_Gem_Set),
    infoOf(SecondGem_Death_Number),
    infoOf(ThirdGem_Death_Number),
    infoOf(Mansion2_GameOver),
    infoOf(Pottery_Paper_Found),
    infoOf(WallCandle_Puzzle_Sloved),
    infoOf(Yelva_Mask_Found),
    infoOf(Puzzle_Book_Fixed_Number),
    infoOf(Puzzle_Book_Sloved),
    infoOf(Puzzle_Cables_Fixed_Number),
    infoOf(Puzzle_Cables_Sloved),
    infoOf(Puzzle_Masks_Fixed_Number),
    infoOf(Puzzle_Masks_Sloved),
};

} // namespace umbra::keys
