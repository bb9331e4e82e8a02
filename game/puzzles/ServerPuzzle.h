#pragma once

#include "engine/core/Math.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <string>
#include <vector>

namespace umbra {

// The server-room panel: four arrows in a chain route the server's power to one of four rooms of the
// building. Every press turns an arrow a quarter turn, draws the powered parts lit and the others
// dimmed, records the powered room for the other rooms to read and saves the four angles.
class ServerPuzzle : public Script {
public:
    // The arrow buttons 0-3 in chain order; every element of every list carries a UI image.
    std::vector<ObjectRef> Directions;
    std::vector<ObjectRef> Sticks_Server_0;
    std::vector<ObjectRef> Sticks_0_1;
    std::vector<ObjectRef> Sticks_1_2;
    std::vector<ObjectRef> Sticks_2_3;
    std::vector<ObjectRef> Camera_Room;
    std::vector<ObjectRef> Controll_Room;
    std::vector<ObjectRef> Information_Room;
    std::vector<ObjectRef> Guarding_Room;
    // Each arrow's angle in degrees (0, 90, 180 or 270), filled from the saved angles at scene start.
    std::vector<int> Direction_Sign;
    // The lit colour, 0-255 a channel.
    int Red = 63;
    int Green = 255;
    int Blue = 47;

    void start() override;
    // Bound to arrow button n with n = 0..3.
    void Click_Direction(int Direction_Number);

    // What the scene must hold for the panel to work, or an empty string.
    std::string problem() const;

private:
    // Power enters at the server and goes on through each arrow standing in a working angle; see
    // ServerPuzzle_Route.cpp.
    void Route_Evaluation();

    Color litColor() const;
    Color dimColor() const;
    void paint(const std::vector<ObjectRef>& elements, bool lit) const;
    void Sticks_Server_0_On() const { paint(Sticks_Server_0, true); }
    void Sticks_Server_0_Off() const { paint(Sticks_Server_0, false); }
    void Sticks_0_1_On() const { paint(Sticks_0_1, true); }
    void Sticks_0_1_Off() const { paint(Sticks_0_1, false); }
    void Sticks_1_2_On() const { paint(Sticks_1_2, true); }
    void Sticks_1_2_Off() const { paint(Sticks_1_2, false); }
    void Sticks_2_3_On() const { paint(Sticks_2_3, true); }
    void Sticks_2_3_Off() const { paint(Sticks_2_3, false); }
    void Camera_Room_On() const { paint(Camera_Room, true); }
    void Camera_Room_Off() const { paint(Camera_Room, false); }
    void Controll_Room_On() const { paint(Controll_Room, true); }
    void Controll_Room_Off() const { paint(Controll_Room, false); }
    void Information_Room_On() const { paint(Information_Room, true); }
    void Information_Room_Off() const { paint(Information_Room, false); }
    void Guarding_Room_On() const { paint(Guarding_Room, true); }
    void Guarding_Room_Off() const { paint(Guarding_Room, false); }
    void Directions_On(int Direction_On_Number) const;
    void Directions_Off(int Direction_Off_Number) const;

    void CameraRoomSystem_Save();
    void InformationRoomSystem_Save();
    void ControllRoomSystem_Save();
    void GuardingRoomSystem_Save();
    void Nothing_Room_System_Save();
    void Direction_Save();

public:
    static void describe(ClassBuilder<ServerPuzzle>& b) {
        b.UMBRA_FIELD(Directions)
            .UMBRA_FIELD(Sticks_Server_0)
            .UMBRA_FIELD(Sticks_0_1)
            .UMBRA_FIELD(Sticks_1_2)
            .UMBRA_FIELD(Sticks_2_3)
            .UMBRA_FIELD(Camera_Room)
            .UMBRA_FIELD(Controll_Room)
            .UMBRA_FIELD(Information_Room)
            .UMBRA_FIELD(Guarding_Room)
            .UMBRA_FIELD(Red)
            .UMBRA_FIELD(Green)
            .UMBRA_FIELD(Blue)
            .UMBRA_METHOD(Click_Direction)
            .validate(&ServerPuzzle::problem);
    }
};

} // namespace umbra
