#pragma once

#include <array>
#include <string_view>

// Lines that episode one's heroes write at the moment of an event: subtitles of the level-one stages
// and the causes of death. English as shown; Farsi in logical order, drawn through toDisplayForm.
namespace umbra::hero_texts {

struct Line {
    std::string_view english;
    std::string_view farsi;
};

// Level one, stage "CutScene1_3": the first meeting with Belor.
inline constexpr auto kFirstMeeting = std::to_array<Line>({
    {"     Darvik : Belor ", "     دارویک : بلور "},
    {"     Darvik : what are you doing here ? ", "     دارویک : اینجا چیکار میکنی ؟ "},
    {"     Darvik : Take care of our sister ", "     دارویک : مراقب خواهرمون باش "},
    {"     Darvik : Why are you here ? ", "     دارویک : چرا اینجایی ؟ "},
    {"     Darvik : Belor ", "     دارویک : بلور "},
});

// Level one, stage "CutScene1_4": calling him a second time.
inline constexpr auto kSecondCall = std::to_array<Line>({
    {"     Darvik : Belor ", "     دارویک : بلور "},
    {"     Darvik : I'm talking to you ", "     دارویک : با تو هستم "},
    {"     Darvik : Belor ", "     دارویک : بلور "},
    {"     Darvik : Belor ", "     دارویک : بلور "},
    {"     Darvik : I'm talking to you ", "     دارویک : با تو هستم "},
});

inline constexpr Line kDrownedInSwamp{" Cause of death: drowning in the swamp",
                                      "علت مرگ : غرق شدن در باتلاق"};
inline constexpr Line kDrownedInSeaWater{" Cause of death: drowning in sea water",
                                         "علت مرگ : غرق شدن در آب دریا"};
inline constexpr Line kFellOffTheBridge{" Cause of death: Fall off the bridge", "علت مرگ : سقوط از پل"};
inline constexpr Line kTurbineBlades{" Cause of death: collision with the turbine blades",
                                     "علت مرگ : برخورد با پره های توربین"};

} // namespace umbra::hero_texts
