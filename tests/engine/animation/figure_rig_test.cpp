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
    // A hand closes as it grabs.
    EXPECT_GT(poseAt(Motion::Grab, 0.6, 2).grip, poseAt(Motion::Grab, 0, 2).grip);
}

} // namespace
} // namespace umbra
