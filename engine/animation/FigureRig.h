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
    Stand,  // breathing in place
    Walk,   // a walk cycle, one stride pair per clip loop
    Run,    // a longer, leaning stride
    Crouch, // down to the ground and back up (picking up)
    Pull,   // leaning back, both hands forward
    Strike, // a swing of the front arm
    Fall,   // toppling backwards to lie still (deaths, falls)
    Rise,   // from lying to standing (waking up)
    Look,   // turning the head about
    Cower,  // crouched, arms over the head, shaking
    Sink,   // going down into the ground
    Tumble, // thrown back, turning over
    Dangle, // lifted by the shoulders, feet off the ground
    Reach,  // an arm stretched forward (a first move, a hand reaching)
    Kneel,  // down on one knee and staying there
    Grab,   // a hand closing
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
    float extend = 1;  // how far a reaching arm is out, 0 to 1 (hands)
};

// The pose of a motion `time` seconds into a clip of `duration` seconds.
Pose poseAt(Motion motion, double time, double duration);

// A figure drawn limb by limb: what it looks like and which motion each of its clips plays. Read from
// `figures/<object name>.figure` beside the pictures.
struct FigureRig {
    enum class Kind { Person, Hand };
    Kind kind = Kind::Person;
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
