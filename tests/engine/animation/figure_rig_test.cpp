#include "engine/animation/FigureRig.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace umbra {
namespace {

TEST(FigureRig, ReadsItsLookAndItsClipsAndNamesWhatIsWrong) {
    FigureRig rig = FigureRig::parse(R"({"kind": "hand", "size": [12, 14], "body": [0.1, 0.2, 0.3],
        "clips": {"reach": "reach", "death": "fall"}} // comments are allowed)",
                                     "Dark_Hand.json");
    EXPECT_EQ(rig.kind, FigureRig::Kind::Hand);
    EXPECT_EQ(rig.size, (Vec2{12, 14}));
    EXPECT_EQ(rig.body, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(rig.motion("death"), Motion::Fall);
    EXPECT_EQ(rig.motion("unnamed"), Motion::Stand);
    EXPECT_FALSE(rig.robe);
    EXPECT_TRUE(rig.shownBy.empty());

    FigureRig belor = FigureRig::parse(
        R"({"robe": true, "head": 1.3, "shown_by": "Door", "clips": {"talk": "speak"}})", "Belor.figure");
    EXPECT_TRUE(belor.robe);
    EXPECT_FLOAT_EQ(belor.head, 1.3f);
    EXPECT_EQ(belor.shownBy, "Door");
    EXPECT_EQ(belor.motion("talk"), Motion::Speak);
    EXPECT_EQ(FigureRig::parse(R"({"kind": "creature", "eyes": 3, "clips": {}})", "c").eyes, 3);

    struct Bad {
        const char* text;
        const char* says;
    } bad[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"kind": "ghost", "clips": {}})", "kind \"ghost\""},
        {R"({"clips": {"walk": "moonwalk"}})", "clip \"walk\" plays \"moonwalk\""},
        {R"({"clips": {"walk": 3}})", "clip \"walk\" plays 3"},
        {R"({"size": [0, 2], "clips": {}})", "\"size\""},
        {R"({"body": [1, "red", 0], "clips": {}})", "\"body\""},
        {R"({"body": [1], "clips": {}})", "\"body\""},
        {R"({"kind": "person"})", "no \"clips\""},
        {R"({"robe": 1, "clips": {}})", "\"robe\""},
        {R"({"head": 0, "clips": {}})", "\"head\""},
        {R"({"eyes": 2.5, "clips": {}})", "\"eyes\""},
        {R"({"shown_by": "", "clips": {}})", "\"shown_by\""},
    };
    for (const Bad& b : bad) {
        try {
            FigureRig::parse(b.text, "Hero.json");
            ADD_FAILURE() << b.text << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Hero.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
}

TEST(FigureRig, MotionsMoveTheLimbsAsAPlayerExpects) {
    // A walk swaps its legs every half loop and comes back round.
    Pose a = poseAt(Motion::Walk, 0.2, 0.8), b = poseAt(Motion::Walk, 0.6, 0.8),
         c = poseAt(Motion::Walk, 1.0, 0.8);
    EXPECT_GT(a.hip[0], 10);
    EXPECT_LT(b.hip[0], -10);
    EXPECT_NEAR(c.hip[0], a.hip[0], 1e-3);
    // A fall ends lying, and stays there past the clip's end; waking up ends standing.
    EXPECT_NEAR(poseAt(Motion::Fall, 2.5, 2.5).turn, 90, 1e-3);
    EXPECT_NEAR(poseAt(Motion::Fall, 9, 2.5).turn, 90, 1e-3);
    EXPECT_NEAR(poseAt(Motion::Rise, 0, 3).turn, 90, 1e-3);
    EXPECT_NEAR(poseAt(Motion::Rise, 3, 3).turn, 0, 1e-3);
    // Picking up goes down and comes back up.
    EXPECT_GT(poseAt(Motion::Crouch, 0.5, 1).hipDrop, 0.15f);
    EXPECT_NEAR(poseAt(Motion::Crouch, 1, 1).hipDrop, 0, 1e-3);
    // Standing up from a corner starts crouched and ends upright, the head hanging.
    EXPECT_GT(poseAt(Motion::StandUp, 0, 2).hipDrop, 0.15f);
    EXPECT_NEAR(poseAt(Motion::StandUp, 2, 2).hipDrop, 0, 1e-3);
    EXPECT_GT(poseAt(Motion::StandUp, 2, 2).head, 15);
    // Speaking lifts the front hand mid-loop and lets it down at the loop's end.
    EXPECT_GT(poseAt(Motion::Speak, 1.6, 4).shoulder[0], 30);
    EXPECT_NEAR(poseAt(Motion::Speak, 4, 4).shoulder[0], poseAt(Motion::Stand, 4, 4).shoulder[0], 1e-3);
    // A looming creature leans in and swells over its loop, and its tendrils ripple with it.
    EXPECT_GT(poseAt(Motion::Loom, 1, 4).extend, poseAt(Motion::Loom, 3, 4).extend);
    EXPECT_NEAR(poseAt(Motion::Loom, 1, 4).wave, 0.25f, 1e-3);
    // A hand closes as it grabs.
    EXPECT_GT(poseAt(Motion::Grab, 0.6, 2).grip, poseAt(Motion::Grab, 0, 2).grip);
}

} // namespace
} // namespace umbra
