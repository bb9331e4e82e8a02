/*
 * Checks that the components which change the game's time scale act when their object is shown and
 * not before, and that the slow-motion ones also start the audio on the same object.
 */
#include "engine/audio/AudioSource.h"
#include "tests/game/cutscenes/CutsceneGame.h"

#include <gtest/gtest.h>
#include <string>

namespace umbra::test {

TEST(TimeEffects, EachSetsTheTimeScaleWhenShownAndTheSlowOnesPlayTheirSound) {
    struct Case {
        // A piece of JSON, not a bare name: it is spliced in after "type": and may carry further
        // fields.
        std::string component;
        double scale;
        bool sound;
    };
    for (const Case& c :
         {Case{R"("Slowmotion_End_Choice", "SlowMotion_Audio": "/Effect")", 0.1, true},
          Case{R"("Slowmotion_End_Choice", "SlowMotion_Audio": "/Effect", "Target_Slow_Time": 0.3)", 0.3,
               true},
          Case{R"("Slowmotion_Zorev_Video", "SlowMotion_Audio": "/Effect")", 0.1, true},
          Case{R"("NormalMotion_Zorev_Video")", 1, false}, Case{R"("Time_Stop")", 0.001, false}}) {
        CutsceneGame g;
        // 0.5 differs from each expected scale, so a change made too early fails, and so does one
        // never made.
        g.game.setTimeScale(0.5);
        g.load(R"({"objects": [{"name": "Effect", "active": false, "components": [{"type": )" + c.component +
               R"(}, {"type": "AudioSource", "clip": "slow"}]}]})");
        g.frames(1);
        EXPECT_DOUBLE_EQ(g.game.timeScale(), 0.5) << c.component;
        g.obj("/Effect").setActive(true);
        g.frames(1);
        EXPECT_NEAR(g.game.timeScale(), c.scale, 1e-7) << c.component;
        EXPECT_EQ(g.script<AudioSource>("/Effect").isPlaying(), c.sound) << c.component;
    }
}

} // namespace umbra::test
