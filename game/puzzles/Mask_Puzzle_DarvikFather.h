#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Script.h"

#include <string_view>

namespace umbra {

// A mask that is placed on its mannequin by touching it, once Yelva's mask has been found.
class Mask_Puzzle_DarvikFather : public Script {
public:
    // The tag of its mannequin.
    static constexpr std::string_view kMannequinTag = "DarvikFather_Manquin";

    ObjectRef Mask_Movable;
    ObjectRef Mask_Fixed;
    ComponentRef<AudioSource> Mask_Fixed_Audio;
    // The count as this piece wrote it; 0 until it is placed.
    int Puzzle_Masks_Fixed_Number = 0;

    void onTriggerEnter(GameObject& other) override;
};

} // namespace umbra
