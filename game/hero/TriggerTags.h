#pragma once

#include <array>
#include <string_view>

// The tags of the trigger areas that the heroes of episode one react to. The trigger rules compare
// these constants and the registry publishes each hero's list, so `umbravale scenes --check` knows
// which area tags a scene's scripts answer. A constant compared but left out of its hero's list
// makes the check refuse the scenes that use it, never pass a dead area.
namespace umbra::trigger_tags {

// The hero's own body: the moving platforms and the warning tape compare it.
inline constexpr std::string_view Player = "Player";

inline constexpr std::string_view ClickBox1 = "ClickBox1";
inline constexpr std::string_view ClickBox_2 = "ClickBox_2";
inline constexpr std::string_view Swamp = "Swamp";
inline constexpr std::string_view GroundWater = "GroundWater";
inline constexpr std::string_view CutScene1_1 = "CutScene1_1";
inline constexpr std::string_view CutScene1_3 = "CutScene1_3";
inline constexpr std::string_view CutScene1_4 = "CutScene1_4";
inline constexpr std::string_view CutScene1_5 = "CutScene1_5";
inline constexpr std::string_view CutScene3_1 = "CutScene3_1";
inline constexpr std::string_view LeftVcam = "LeftVcam";
inline constexpr std::string_view Music1 = "Music1";
inline constexpr std::string_view Bridge_Run = "Bridge_Run";
inline constexpr std::string_view Bridge_Slow = "Bridge_Slow";
inline constexpr std::string_view AfterBridge = "AfterBridge";
inline constexpr std::string_view Cam_Height = "Cam_Height";
inline constexpr std::string_view CloserShot = "CloserShot";
inline constexpr std::string_view DC_2 = "DC_2";

inline constexpr std::array kDarvikCharacter{ClickBox1,   ClickBox_2,  Swamp,       CutScene1_1,
                                             CutScene1_3, CutScene1_4, CutScene1_5, CutScene3_1,
                                             GroundWater, LeftVcam,    Music1};
inline constexpr std::array kDarvikCharacter_Level2{ClickBox1,   ClickBox_2,  CutScene1_1,
                                                    CutScene1_3, CutScene1_4, CutScene1_5};
inline constexpr std::array kDarvikCharacter2{ClickBox1,   ClickBox_2, Swamp,       CutScene1_1, CutScene1_3,
                                              GroundWater, Bridge_Run, Bridge_Slow, AfterBridge, Cam_Height,
                                              LeftVcam,    CloserShot, DC_2};

} // namespace umbra::trigger_tags
