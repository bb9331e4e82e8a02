#pragma once

#include <vector>

namespace umbra::synth {

// How much room a sound is heard in. `size` 0..1 sets the tail's length, `damp` 0..1 how dull it
// grows, `wet` the level of the tail against the dry sound (0: none).
struct Room {
    float size = 0.5f;
    float damp = 0.5f;
    float wet = 0.2f;
};

// A stereo room after the classic comb-and-allpass design: eight parallel combs and four allpasses a
// side, the right side's lines slightly longer so that the tail spreads.
class Reverb {
public:
    Reverb(const Room& room, int rate);
    // Adds the room's tail of the mono input to both outputs.
    void process(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t at = 0;
        float low = 0; // the comb's damping state
    };
    float comb(Line& l, float in);
    static float allpass(Line& l, float in);

    Room room_;
    float feedback_, damp_;
    std::vector<Line> combs_[2], allpasses_[2];
};

} // namespace umbra::synth
