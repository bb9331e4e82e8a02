/*
 * Computes limb poses from a motion and a clip time, and reads the JSON rigs that tie clip names
 * to motions. load turns a file into text for parse, which checks each known key and either
 * returns a complete rig or throws. motion then looks a clip up in that rig, and its result is
 * what poseAt takes. poseAt keeps no state between calls: the pose depends only on its arguments,
 * so a clip can be sampled at any time and in any order.
 */
#include "engine/animation/FigureRig.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace umbra {

namespace {

constexpr double kTau = 6.283185307179586;

struct MotionName {
    std::string_view name;
    Motion motion;
};
// The names a rig file may use for a motion, matched exactly and with case. A new Motion needs an
// entry here to be reachable from a rig, and a case in poseAt to move.
constexpr MotionName kMotions[] = {
    {"stand", Motion::Stand},   {"walk", Motion::Walk},        {"run", Motion::Run},
    {"crouch", Motion::Crouch}, {"pull", Motion::Pull},        {"strike", Motion::Strike},
    {"fall", Motion::Fall},     {"rise", Motion::Rise},        {"look", Motion::Look},
    {"cower", Motion::Cower},   {"sink", Motion::Sink},        {"tumble", Motion::Tumble},
    {"dangle", Motion::Dangle}, {"reach", Motion::Reach},      {"kneel", Motion::Kneel},
    {"grab", Motion::Grab},     {"stand_up", Motion::StandUp}, {"speak", Motion::Speak},
    {"loom", Motion::Loom},
};

// Eases from 0 to 1 with no speed at either end. The clamp lets callers cut a window out of a
// clip: smooth((u - 0.35) / 0.25) stays 0 until u = 0.35, is about 0.65 at u = 0.5 and stays 1
// from u = 0.6.
float smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return float(t * t * (3 - 2 * t));
}

// Up and back down over the clip: 0 at both ends, 1 in the middle.
float there_and_back(double u) {
    return float(std::sin(std::clamp(u, 0.0, 1.0) * kTau / 2));
}

// One stride pair for phase 0 to 1, legs in opposition and each arm swinging against its own
// side's leg. At phase 0 the legs pass each other, the front knee is bent by the full lift and the
// body is at its highest; at 0.25 the front hip is at reach and both knees are straight. It sets
// the elbows and offset.y too, so a caller that wants other values must assign them afterwards.
void stride(Pose& p, double phase, float reach, float lift) {
    float s = float(std::sin(phase * kTau));
    float c = float(std::cos(phase * kTau));
    p.hip = {reach * s, -reach * s};
    // The knee bends on the leg that swings forward.
    p.knee = {lift * std::max(0.0f, c), lift * std::max(0.0f, -c)};
    p.shoulder = {-reach * 0.8f * s, reach * 0.8f * s};
    p.elbow = {20, 20};
    p.offset.y = 0.012f * std::abs(c);
}

// The size is checked before any element is read. Three numbers give an opaque colour, since alpha
// falls back to 1.
Color parseColor(const nlohmann::json& j, const std::string& where, const char* key) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4)
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is not a colour [r, g, b] or [r, g, b, a]", where, key));
    for (const auto& v : j)
        if (!v.is_number())
            throw std::runtime_error(
                fmt::format("{}: \"{}\" holds a value that is not a number", where, key));
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() == 4 ? j[3].get<float>() : 1.0f};
}

} // namespace

Pose poseAt(Motion motion, double time, double duration) {
    Pose p;
    // u runs once and holds at 1, for motions that end in a pose; loop wraps, for motions that
    // repeat. Three seconds into a two-second clip, u is 1 and loop is 0.5. A duration of 0 or
    // less gives the end pose and the start of the loop, without dividing by it.
    double u = duration > 0 ? std::clamp(time / duration, 0.0, 1.0) : 1.0;
    double loop = duration > 0 ? std::fmod(time, duration) / duration : 0.0;
    // Breathing follows clip time with a period of 2.5 seconds, so its pace does not change with
    // the clip's length.
    float breath = float(std::sin(time * kTau / 2.5));
    // The resting arms, which stay for every motion whose case does not set them.
    p.shoulder = {6 + 2 * breath, -4 - 2 * breath};
    p.elbow = {12, 10};
    p.wave = float(loop);
    switch (motion) {
    case Motion::Stand:
        p.lean = 1.5f * breath;
        p.offset.y = 0.004f * breath;
        break;
    case Motion::Walk:
        stride(p, loop, 28, 40);
        p.lean = 4;
        break;
    case Motion::Run:
        stride(p, loop, 48, 85);
        p.lean = 16;
        // These two replace what stride has just set, so they must come after it.
        p.elbow = {80, 80};
        p.offset.y = 0.03f * float(std::abs(std::sin(loop * kTau)));
        break;
    case Motion::Crouch: {
        float k = there_and_back(u);
        p.hipDrop = 0.2f * k;
        p.hip = {70 * k, 40 * k};
        p.knee = {120 * k, 90 * k};
        p.lean = 45 * k;
        p.shoulder = {6 + 60 * k, -4 + 30 * k};
        break;
    }
    case Motion::Pull:
        p.lean = -18 - 6 * float(std::sin(loop * kTau));
        p.shoulder = {95, 85};
        p.elbow = {10, 15};
        p.hip = {25, -10};
        p.knee = {25, 10};
        p.hipDrop = 0.05f;
        break;
    case Motion::Strike: {
        // Three windows with a pause between the last two: wind-up to u = 0.35, blow to 0.6,
        // recovery from 0.75. The front shoulder goes from 6 up to 156, down to -14 and ends at 0.
        float wind = smooth(u / 0.35), hit = smooth((u - 0.35) / 0.25), back = smooth((u - 0.75) / 0.25);
        p.shoulder = {6 + 150 * wind - 170 * hit + 14 * back, -10};
        p.elbow = {40 - 30 * hit + 20 * back, 20};
        p.lean = -6 * wind + 18 * hit - 12 * back;
        p.hip = {20 * hit, -15 * hit};
        break;
    }
    case Motion::Fall: {
        float k = smooth(u / 0.7);
        p.turn = 90 * k;
        p.offset.x = -0.45f * k;
        p.shoulder = {6 + 80 * k, -4 + 100 * k};
        p.knee = {30 * k, 10 * k};
        break;
    }
    case Motion::Rise: {
        // Lies still until u = 0.2 and stands from 0.9. At k = 1 the turn and the backward shift
        // equal those at the end of Fall, so the body lies in the same place when one follows the
        // other.
        float k = 1 - smooth((u - 0.2) / 0.7);
        p.turn = 90 * k;
        p.offset.x = -0.45f * k;
        p.knee = {60 * k, 40 * k};
        p.shoulder = {6 + 40 * k, -4};
        break;
    }
    case Motion::Look:
        p.head = 25 * float(std::sin(loop * kTau));
        p.lean = 2;
        break;
    case Motion::Cower:
        p.hipDrop = 0.18f;
        p.hip = {75, 55};
        p.knee = {125, 105};
        p.lean = 35;
        p.shoulder = {160, 150};
        p.elbow = {100, 110};
        // The shaking uses seconds, not the loop, so it stays at about 11 shakes a second whatever
        // the clip's length.
        p.offset.x = 0.01f * float(std::sin(time * 70));
        break;
    case Motion::Sink:
        // More than one figure height, so even the top of the head ends below the ground.
        p.offset.y = -1.1f * smooth(u);
        p.shoulder = {120 * smooth(u), 140 * smooth(u)};
        p.lean = -10 * smooth(u);
        break;
    case Motion::Tumble: {
        float k = smooth(u);
        p.turn = 300 * k;
        // The height is an arc, back to 0 at the end, while the shift backwards stays at 1.5
        // figure heights.
        p.offset = {-1.5f * k, 0.6f * there_and_back(u)};
        p.shoulder = {130, 150};
        p.hip = {40, -30};
        p.knee = {50, 20};
        break;
    }
    case Motion::Dangle:
        p.offset.y = 0.15f + 0.02f * breath;
        p.shoulder = {170, 165};
        p.elbow = {5, 5};
        p.hip = {10 * breath, -10 * breath};
        p.knee = {15, 10};
        break;
    case Motion::Reach:
        // The arm is level and straight at half of the clip, while extend goes on growing until u
        // = 0.8. extend starts from 0 here, not from the 1 that Pose defaults to.
        p.shoulder = {6 + 84 * smooth(u / 0.5), -4};
        p.elbow = {12 - 12 * smooth(u / 0.5), 10};
        p.lean = 10 * smooth(u / 0.5);
        p.extend = smooth(u / 0.8);
        break;
    case Motion::Kneel: {
        float k = smooth(u / 0.4);
        p.hipDrop = 0.2f * k;
        p.hip = {85 * k, -5 * k};
        p.knee = {85 * k, 140 * k};
        p.lean = 10 * k;
        break;
    }
    case Motion::Grab:
        // The hand is fully closed at u = 0.3125 and open again at 0.625; the min keeps it open
        // for the rest of the clip.
        p.grip = there_and_back(std::min(1.0, u * 1.6));
        p.offset.y = -0.05f * p.grip;
        break;
    case Motion::StandUp: {
        // Crouched as a cowering figure at the start, upright by two thirds of the clip.
        float k = 1 - smooth(u / 0.65);
        // Hip, knees and lean start at the values Cower holds, so the legs and torso do not jump
        // when this follows it.
        p.hipDrop = 0.18f * k;
        p.hip = {75 * k, 55 * k};
        p.knee = {125 * k, 105 * k};
        p.lean = 35 * k;
        p.shoulder = {6 + 110 * k, -4 + 110 * k};
        p.elbow = {12 + 80 * k, 10 + 90 * k};
        p.head = 22 * smooth((u - 0.5) / 0.5) + 1.5f * breath;
        break;
    }
    case Motion::Speak: {
        // The gesture fills only loop 0.15 to 0.65 and peaks at 0.4. The nods are scaled by it as
        // well, so the head is still outside that window.
        float say = there_and_back((loop - 0.15) / 0.5);
        p.head = 6 * float(std::sin(loop * kTau * 3)) * say;
        // Added to the resting arm set before the switch: the front elbow goes from 12 to 62 at
        // the peak.
        p.shoulder[0] += 38 * say;
        p.elbow[0] += 50 * say;
        p.lean = 1.5f * breath + 3 * say;
        break;
    }
    case Motion::Loom: {
        float swell = float(std::sin(loop * kTau));
        p.lean = 8 + 6 * swell;
        p.extend = 1 + 0.06f * swell;
        p.offset.y = 0.01f * swell;
        break;
    }
    }
    return p;
}

Motion FigureRig::motion(std::string_view clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? Motion::Stand : it->second;
}

FigureRig FigureRig::parse(std::string_view text, const std::string& where) {
    // No callback, no exceptions and comments allowed: bad JSON comes back as a discarded value,
    // so the error can name the rig file.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error(where + ": not a JSON object");
    FigureRig rig;
    if (auto k = j.find("kind"); k != j.end()) {
        if (*k == "person")
            rig.kind = Kind::Person;
        else if (*k == "hand")
            rig.kind = Kind::Hand;
        else if (*k == "creature")
            rig.kind = Kind::Creature;
        else
            throw std::runtime_error(
                fmt::format("{}: kind {} is not \"person\", \"hand\" or \"creature\"", where, k->dump()));
    }
    if (auto r = j.find("robe"); r != j.end()) {
        if (!r->is_boolean()) throw std::runtime_error(where + ": \"robe\" is not true or false");
        rig.robe = r->get<bool>();
    }
    if (auto h = j.find("head"); h != j.end()) {
        if (!h->is_number() || h->get<double>() <= 0 || h->get<double>() > 3)
            throw std::runtime_error(where + ": \"head\" is not a size above 0 and up to 3");
        rig.head = h->get<float>();
    }
    if (auto b = j.find("shown_by"); b != j.end()) {
        if (!b->is_string() || b->get<std::string>().empty())
            throw std::runtime_error(where + ": \"shown_by\" is not the name of a child");
        rig.shownBy = b->get<std::string>();
    }
    if (auto e = j.find("eyes"); e != j.end()) {
        if (!e->is_number_integer() || e->get<int>() < 0 || e->get<int>() > 6)
            throw std::runtime_error(where + ": \"eyes\" is not a count from 0 to 6");
        rig.eyes = e->get<int>();
    }
    if (auto s = j.find("size"); s != j.end()) {
        if (!s->is_array() || s->size() != 2 || !(*s)[0].is_number() || !(*s)[1].is_number() ||
            (*s)[0].get<float>() <= 0 || (*s)[1].get<float>() <= 0)
            throw std::runtime_error(where + ": \"size\" is not [width, height] in positive world units");
        rig.size = {(*s)[0].get<float>(), (*s)[1].get<float>()};
    }
    // A colour's key in the rig file is its member's name.
#define UMBRA_RIG_COLOUR(member)                                                                             \
    std::pair {                                                                                              \
#member, &rig.member                                                                                 \
    }
    // The macro makes each pair from the member's name and a pointer to it, so a colour found in
    // the file is written straight into rig and an absent one keeps its default.
    for (auto [key, field] :
         {UMBRA_RIG_COLOUR(body), UMBRA_RIG_COLOUR(shade), UMBRA_RIG_COLOUR(eye), UMBRA_RIG_COLOUR(rim)})
        if (auto c = j.find(key); c != j.end()) *field = parseColor(*c, where, key);
#undef UMBRA_RIG_COLOUR
    // The one required key; an empty object is accepted, and then every clip plays Stand.
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_object()) throw std::runtime_error(where + ": no \"clips\" object");
    for (const auto& item : clips->items()) {
        // Named references, not a structured binding: clang before 16 cannot capture those in a lambda.
        const std::string& clip = item.key();
        const auto& name = item.value();
        // A value that is not a string matches nothing and so reaches the error below, instead of
        // making get throw one that does not name the file.
        auto m = std::find_if(std::begin(kMotions), std::end(kMotions), [&](const MotionName& n) {
            return name.is_string() && n.name == name.get<std::string>();
        });
        if (m == std::end(kMotions))
            throw std::runtime_error(
                fmt::format("{}: clip \"{}\" plays {}, which is no motion", where, clip, name.dump()));
        rig.clips.emplace(clip, m->motion);
    }
    return rig;
}

FigureRig FigureRig::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

} // namespace umbra
