/*
 * Compares the game's Farsi constants with the exact strings the game draws. Each Stored pairs a
 * constant with its expected display form, and the suite runs both tests on each pair: one
 * converts the constant with toDisplayForm, the other decodes it and looks for presentation forms.
 */
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"
#include "game/language/Utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace umbra {
namespace {

struct Stored {
    const char* name;
    std::string_view logical;
    std::string_view stored; // as the game draws it
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test names from
// it, so a name must be unique and a valid identifier.
void PrintTo(const Stored& s, std::ostream* os) {
    *os << s.name;
}

class FarsiTexts : public testing::TestWithParam<Stored> {};

TEST_P(FarsiTexts, ConvertToTheStoredStringByteForByte) {
    // Spaces count as well: the stored kPleaseWaitFa ends in a space that stood at the front of
    // its logical text.
    EXPECT_EQ(toDisplayForm(GetParam().logical), GetParam().stored);
}

// The constants are what a translator edits: plain Arabic-block letters, no presentation forms.
TEST_P(FarsiTexts, AreWrittenInLogicalForm) {
    const auto cps = codepoints(GetParam().logical);
    // The range starts with Arabic Presentation Forms-A and ends with Forms-B; plain letters such
    // as U+06CC lie below it.
    EXPECT_TRUE(std::none_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0xFB50 && c <= 0xFEFF; }));
}

INSTANTIATE_TEST_SUITE_P(
    Game, FarsiTexts,
    testing::Values(Stored{"kWellHintFa", kWellHintFa, "ﺖﺴﯿﻧ ﯽﻌﯿﺒﻃ ﻩﺪﺷ ﮏﺸﺧ ﻩﺎﭼ ﺐﺟﺍﺭ ﯼﺰﯿﭼ ﻪﯾ ﻡﺮﻈﻧ ﻪﺑ"},
                    Stored{"kParkHintFa", kParkHintFa, "ﻩﺮﺒﺧ ﻪﭼ ﻥﺎﺘﺳﻮﺑ ﻞﺧﺍﺩ ﻢﻨﯿﺒﺑ ﺪﯾﺎﺑ"},
                    Stored{"kGraphicsChangedFa", kGraphicsChangedFa, "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﮏﯿﻓﺍﺮﮔ"},
                    Stored{"kFrameRateChangedFa", kFrameRateChangedFa, "ﺩﺮﮐ ﺮﯿﯿﻐﺗ ﯼﺯﺎﺑ ﺖﯾﺭ ﻢﯾﺮﻓ"},
                    Stored{"kContinueFa", kContinueFa, "ﻪﻣﺍﺩﺍ"},
                    Stored{"kNewGameFa", kNewGameFa, "ﺪﯾﺪﺟ ﯼﺯﺎﺑ"},
                    Stored{"kSettingFa", kSettingFa, "ﺕﺎﻤﯿﻈﻨﺗ"}, Stored{"kSoundFa", kSoundFa, "ﺍﺪﺻ"},
                    Stored{"kBackFa", kBackFa, "ﺖﺸﮔﺯﺎﺑ"},
                    Stored{"kPleaseWaitFa", kPleaseWaitFa, ". . . ﺪﯿﻨﮐ ﺮﺒﺻ ﺎﻔﻄﻟ "},
                    Stored{"kReturnToHomeFa", kReturnToHomeFa, "ﻪﻧﺎﺧ ﻪﺑ ﺖﺸﮔﺯﺎﺑ"},
                    Stored{"kNoFa", kNoFa, "ﺮﯿﺧ"}, Stored{"kFps30Fa", kFps30Fa, "ﯽﯾﺎﻤﻨﯿﺳ \n ﻢﯾﺮﻓ 30"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace umbra
