#include "app/synth/Reverb.h"

#include <array>

namespace umbra::synth {

namespace {
// Line lengths in samples at 44.1 kHz: mutually prime-ish so that their echoes do not pile up.
constexpr std::array kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array kAllpasses{556, 441, 341, 225};
constexpr int kSpread = 23;
} // namespace

Reverb::Reverb(const Room& room, int rate)
    : room_(room), feedback_(0.7f + 0.28f * room.size), damp_(0.4f * room.damp) {
    double scale = rate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        for (int n : kCombs)
            combs_[side].push_back({std::vector<float>(std::size_t((n + side * kSpread) * scale) + 1)});
        for (int n : kAllpasses)
            allpasses_[side].push_back({std::vector<float>(std::size_t((n + side * kSpread) * scale) + 1)});
    }
}

float Reverb::comb(Line& l, float in) {
    float out = l.buffer[l.at];
    l.low = out * (1 - damp_) + l.low * damp_;
    l.buffer[l.at] = in + l.low * feedback_;
    if (++l.at == l.buffer.size()) l.at = 0;
    return out;
}

float Reverb::allpass(Line& l, float in) {
    float delayed = l.buffer[l.at];
    float out = delayed - in;
    l.buffer[l.at] = in + delayed * 0.5f;
    if (++l.at == l.buffer.size()) l.at = 0;
    return out;
}

void Reverb::process(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right) {
    if (room_.wet <= 0) return;
    // The combs' sum grows with their count; this keeps the tail near the dry level at wet 1.
    constexpr float kInput = 0.015f;
    for (std::size_t i = 0; i < in.size(); ++i) {
        float x = in[i] * kInput;
        for (int side = 0; side < 2; ++side) {
            float sum = 0;
            for (Line& c : combs_[side])
                sum += comb(c, x);
            for (Line& a : allpasses_[side])
                sum = allpass(a, sum);
            (side == 0 ? left : right)[i] += sum * room_.wet;
        }
    }
}

} // namespace umbra::synth
