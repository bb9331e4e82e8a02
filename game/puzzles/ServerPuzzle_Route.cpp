// The route evaluation of the server-room panel, a chain of tests from arrow 0 outwards that stops at
// the first arrow that ends the route. Arrow 0 ends in the camera room at 90 and leads on at 0; arrow 1
// ends in the information room at 0 and leads on at 90; arrow 2 runs into a dead end at 0 and leads on
// at 270; arrow 3 ends in the guarding room at 0 and in the control room at 90. Any other angle stops
// the power at that arrow.
//
// Two cells are left alone on purpose: the information route does not touch the camera room's
// pictures, and the dead end of arrow 2 writes no room flag.
#include "engine/core/Log.h"
#include "game/puzzles/ServerPuzzle.h"

namespace umbra {

void ServerPuzzle::Route_Evaluation() {
    const std::vector<int>& D = Direction_Sign;
    auto roomsOff = [this] {
        Camera_Room_Off();
        Information_Room_Off();
        Guarding_Room_Off();
        Controll_Room_Off();
    };
    auto beyondArrow1Off = [this] {
        Sticks_1_2_Off();
        Directions_Off(2);
        Sticks_2_3_Off();
        Directions_Off(3);
    };

    if (D[0] != 0 && D[0] != 90) {
        Sticks_Server_0_Off();
        Directions_Off(0);
        Sticks_0_1_Off();
        Directions_Off(1);
        beyondArrow1Off();
        roomsOff();
        Nothing_Room_System_Save();
        return;
    }
    Sticks_Server_0_On();
    Directions_On(0);

    if (D[0] == 90) {
        Sticks_0_1_Off();
        Directions_Off(1);
        beyondArrow1Off();
        Camera_Room_On();
        Information_Room_Off();
        Guarding_Room_Off();
        Controll_Room_Off();
        CameraRoomSystem_Save();
        return;
    }
    if (D[1] != 0 && D[1] != 90) {
        Sticks_0_1_Off();
        Directions_Off(1);
        beyondArrow1Off();
        roomsOff();
        Nothing_Room_System_Save();
        return;
    }
    Sticks_0_1_On();
    Directions_On(1);

    if (D[1] == 0) {
        beyondArrow1Off();
        Information_Room_On();
        Guarding_Room_Off();
        Controll_Room_Off();
        InformationRoomSystem_Save();
        return;
    }
    if (D[2] == 0) {
        Sticks_1_2_Off();
        Directions_On(2);
        Sticks_2_3_Off();
        Directions_Off(3);
        roomsOff();
        return;
    }
    if (D[2] != 270) {
        beyondArrow1Off();
        roomsOff();
        Nothing_Room_System_Save();
        return;
    }
    Sticks_1_2_On();
    Directions_On(2);
    Sticks_2_3_On();

    if (D[3] == 0) {
        Directions_On(3);
        Camera_Room_Off();
        Information_Room_Off();
        Guarding_Room_On();
        Controll_Room_Off();
        log().debug("GuardingRoomOn");
        GuardingRoomSystem_Save();
        return;
    }
    if (D[3] == 90) {
        Directions_On(3);
        Camera_Room_Off();
        Information_Room_Off();
        Guarding_Room_Off();
        Controll_Room_On();
        log().debug("ControllRoomOn");
        ControllRoomSystem_Save();
        return;
    }
    Directions_Off(3);
    roomsOff();
    Nothing_Room_System_Save();
}

} // namespace umbra
