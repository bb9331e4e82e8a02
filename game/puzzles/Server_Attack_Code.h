#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

#include <cstddef>
#include <string>
#include <vector>

namespace umbra {

// The hero smashing a server: every press of the server strike button pauses the movement buttons and
// turns the hero round; the first three presses each land a hit a second later, and the third breaks
// the server and plays the ending chosen beforehand. Nothing of it is saved.
class Server_Attack_Code : public Script {
public:
    // The hits that break the server, landed by Server_Hit_0 onwards; Server_Hitted holds one picture
    // more (intact, then one after each hit).
    static constexpr std::size_t kHits = 3;
    // Endings 2 onwards, one element of End_Hit_Timeline2 each.
    static constexpr std::size_t kTimeline2Endings = 2;

    // The ending: 1 plays End_Hit_Timeline, 2 and 3 the elements of End_Hit_Timeline2; any other value
    // leaves the server at its second damage.
    int Number_Of_Server_hits_Need_For_Breaking = 1;
    int Number_Of_Server_hits = 0;
    std::vector<ComponentRef<AudioSource>> Server_Hit_Audios;
    std::vector<ObjectRef> Server_Hit_Sparks;
    // Intact, after hit 1, after hit 2, broken.
    std::vector<ObjectRef> Server_Hitted;
    ObjectRef End_Hit_Timeline;
    std::vector<ObjectRef> End_Hit_Timeline2;
    ObjectRef Server_Hit_Box;
    ObjectRef Strike_Button_Orginal;
    ObjectRef Strike_Button_With_Server_Code;
    ObjectRef Character;
    ObjectRef Left_Button;
    ObjectRef Right_Button;

    void Server_Attack_Button();
    // Replaces the ending choice.
    void Number_Of_Server_hits_Need_For_Breaking_Increase(int Increase_Number);

    void Server_Hit_0();
    void Server_Hit_1();
    void Server_Hit_2();
    void After_Strike_1();

    // What the scene must hold for the three hits and the endings, or an empty string.
    std::string problem() const;

private:
    void Strike_1_Button_Pushed();
    void hit(std::size_t n);

public:
    static void describe(ClassBuilder<Server_Attack_Code>& b) {
        b.UMBRA_FIELD(Number_Of_Server_hits_Need_For_Breaking)
            .UMBRA_FIELD(Number_Of_Server_hits)
            .UMBRA_FIELD(Server_Hit_Audios)
            .UMBRA_FIELD(Server_Hit_Sparks)
            .UMBRA_FIELD(Server_Hitted)
            .UMBRA_FIELD(End_Hit_Timeline)
            .UMBRA_FIELD(End_Hit_Timeline2)
            .UMBRA_FIELD(Server_Hit_Box)
            .UMBRA_FIELD(Strike_Button_Orginal)
            .UMBRA_FIELD(Strike_Button_With_Server_Code)
            .UMBRA_FIELD(Character)
            .UMBRA_FIELD(Left_Button)
            .UMBRA_FIELD(Right_Button)
            .UMBRA_METHOD(Server_Attack_Button)
            .UMBRA_METHOD(Number_Of_Server_hits_Need_For_Breaking_Increase)
            .UMBRA_DELAYED(Server_Hit_0)
            .UMBRA_DELAYED(Server_Hit_1)
            .UMBRA_DELAYED(Server_Hit_2)
            .UMBRA_DELAYED(After_Strike_1)
            .validate(&Server_Attack_Code::problem);
    }
};

} // namespace umbra
