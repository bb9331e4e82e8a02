#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Script.h"

#include <string_view>

namespace umbra {

// A cable that is plugged into the socket of its colour the moment it touches it.
class Cable_Puzzle_Orange : public Script {
public:
    // The tag of the socket of its colour.
    static constexpr std::string_view kSocketTag = "Ethernet_Socket_Orange";

    ObjectRef Cable_Orange_Movable;
    ObjectRef Cable_Orange_Fixed;
    ComponentRef<AudioSource> Cable_Fixed;
    // The count as this piece wrote it; 0 until it is placed.
    int Puzzle_Cables_Fixed_Number = 0;

    void start() override;
    void onTriggerEnter(GameObject& other) override;
};

} // namespace umbra
