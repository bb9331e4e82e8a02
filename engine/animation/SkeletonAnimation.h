#pragma once

#include "engine/animation/Animated.h"
#include "engine/core/Component.h"

#include <deque>
#include <map>
#include <string>

namespace umbra {

// Skeletal animation state on track 0: named clips with durations from the scene.
class SkeletonAnimation : public Component, public Animated {
public:
    std::map<std::string, float> clips;
    std::string startClip;
    bool startLoop = true;

    // Plays a clip now, looping or once; empties the queue.
    void setAnimation(const std::string& clip, bool loop);
    // Queues a clip after the current one; a looping current clip ends at the end of its loop.
    void addAnimation(const std::string& clip, bool loop);
    bool isPlayingOrQueued(const std::string& clip) const;
    const std::string& currentClip() const { return current_.name; }
    bool currentLoops() const { return current_.loop; }
    double clipTime() const { return current_.time; }

    void advance(double seconds) override;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    struct Entry {
        std::string name;
        bool loop = true;
        double time = 0;
    };
    double duration(const std::string& clip) const;
    Entry current_;
    std::deque<Entry> queue_;
    bool begun_ = false;
};

} // namespace umbra
