#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/puzzles/DarkPark_Garden_Room.h"

#include <string_view>

namespace umbra {

// The losing line of the heartbeat track: a mark (tag `kLoseTag`) that reaches it ends the event.
class HeartBeat_QTE : public Script {
public:
    // The tag of the marks that end the event.
    static constexpr std::string_view kLoseTag = "HeartBeat_Lose";

    // The scene's heartbeat event, looked up when the scene starts; with none, contacts are ignored.
    ComponentRef<DarkPark_Garden_Room> Lose_Function;

    void start() override;
    void onTriggerEnter(GameObject& other) override;

    static void describe(ClassBuilder<HeartBeat_QTE>& b) { b.tags({HeartBeat_QTE::kLoseTag}); }
};

} // namespace umbra
