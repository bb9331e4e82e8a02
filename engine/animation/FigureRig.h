#pragma once

#include "engine/core/Math.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace umbra {

// The ways a figure can move; each clip a scene names plays one of them over the clip's length.
enum class Motion {
    Stand,   // breathing in place
    Walk,    // a walk cycle, one stride pair per clip loop
    Run,     // a longer, leaning stride
    Crouch,  // down to the ground and back up (picking up)
    Pull,    // leaning back, both hands forward
    Strike,  // a swing of the front arm
    Fall,    // toppling backwards to lie still (deaths, falls)
    Rise,    // from lying to standing (waking up)
    Look,    // turning the head about
    Cower,   // crouched, arms over the head, shaking
    Sink,    // going down into the ground
    Tumble,  // thrown back, turning over
    Dangle,  // lifted by the shoulders, feet off the ground
    Reach,   // an arm stretched forward (a first move, a hand reaching)
    Kneel,   // down on one knee and staying there
    Grab,    // a hand closing
    StandUp, // from crouched in a corner to standing, the head left hanging
    Speak,   // standing, nodding, the front hand lifting with the words
    Loom,    // a creature swelling and leaning in, its tendrils reaching
};

// Where the limbs are at one moment, in figure heights with the feet at (0, 0) and the head's top at
// (0, 1), facing +x. Angles are degrees from hanging straight down, forward positive.
struct Pose {
    Vec2 offset{};                            // the whole figure moved
    float turn = 0;                           // the whole figure turned about its feet, backward positive
    float lean = 0;                           // the torso from upright, forward positive
    float head = 0;                           // the head from the torso's line
    std::array<float, 2> shoulder{}, elbow{}; // [front, back]
    std::array<float, 2> hip{}, knee{};
    float hipDrop = 0; // how far the hip sinks (crouching), in figure heights
    float grip = 0;    // 0 open, 1 closed (hands)
    float extend = 1;  // how far a reaching arm is out, 0 to 1 (hands); a creature's swell
    float wave = 0;    // how far through its loop the clip is, 0 to 1: ripples loose parts (tendrils, hems)
};

// The pose of a motion `time` seconds into a clip of `duration` seconds.
Pose poseAt(Motion motion, double time, double duration);

// A figure drawn limb by limb: what it looks like and which motion each of its clips plays. Read from
// `figures/<object name>.figure` beside the pictures.
struct FigureRig {
    enum class Kind { Person, Hand, Creature };
    Kind kind = Kind::Person;
    bool robe = false; // a person in a long hooded robe: no legs show, the hood hides the face
    float head = 1;    // the head's size to an adult's (a child's is larger)
    int eyes = 2;      // a creature's
    // A child that the scripts show and hide for the figure (its object stays active for its clips):
    // the figure is drawn only while that child shows. Empty for a figure drawn whenever it is active.
    std::string shownBy;
    Vec2 size{1, 2}; // world units, for an object without a sprite of its own
    Color body{0.03f, 0.035f, 0.045f, 1};
    Color shade{0.1f, 0.11f, 0.13f, 1}; // the far arm and leg
    Color eye{0.9f, 0.85f, 0.7f, 1};
    Color rim{0.45f, 0.5f, 0.58f, 0.35f}; // the outline that lifts it off a dark ground; alpha 0 for none
    std::map<std::string, Motion, std::less<>> clips;

    // The motion of a clip; Stand for a clip the rig does not name.
    Motion motion(std::string_view clip) const;

    // Reads a rig file; throws std::runtime_error naming the file and what is wrong.
    static FigureRig load(const std::filesystem::path& file);
    static FigureRig parse(std::string_view text, const std::string& where);
};

} // namespace umbra
