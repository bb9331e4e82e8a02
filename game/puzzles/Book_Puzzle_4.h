#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Script.h"

#include <string_view>

namespace umbra {

// A book that is placed on its shelf slot the moment it touches it.
class Book_Puzzle_4 : public Script {
public:
    // The tag of its shelf slot.
    static constexpr std::string_view kSlotTag = "Book_4_Puzzle";

    ObjectRef Book_4_Movable;
    ObjectRef Book_4_Fixed;
    ComponentRef<AudioSource> Book_Fixed;
    // The count as this piece wrote it; 0 until it is placed.
    int Puzzle_Book_Fixed_Number = 0;

    void start() override;
    void onTriggerEnter(GameObject& other) override;
};

} // namespace umbra
