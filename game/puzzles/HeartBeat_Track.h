#pragma once

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <cstddef>
#include <string>
#include <vector>

namespace umbra {

// The motion of the heartbeat track, standing in for the track's animation: the marks ride on this
// object, and a level trigger ("Level_1" ... "Level_4") on the animation controller beside it sends the
// track back to its start and runs it at that level's speed. Still until the first trigger.
class HeartBeat_Track : public Script {
public:
    static constexpr std::size_t kLevels = 4;
    // The trigger that runs the track at `level`, 1 to kLevels.
    static std::string levelTrigger(std::size_t level);

    // Canvas pixels a second to the right, for levels 1 to kLevels.
    std::vector<float> Level_Speeds;

    void start() override;
    void fixedUpdate() override;

    std::string problem() const;

private:
    Vec3 home_{};
    float speed_ = 0;

public:
    static void describe(ClassBuilder<HeartBeat_Track>& b) {
        b.UMBRA_FIELD(Level_Speeds).validate(&HeartBeat_Track::problem);
    }
};

} // namespace umbra
