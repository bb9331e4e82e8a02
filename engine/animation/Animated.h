#pragma once

namespace umbra {

// Something that advances with scaled game time in the clips-and-timelines phase of a frame.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void advance(double scaledSeconds) = 0;
};

} // namespace umbra
