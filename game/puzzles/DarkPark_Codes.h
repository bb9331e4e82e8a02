#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/physics/BoxCollider2D.h"

#include <cstddef>
#include <string>
#include <vector>

namespace umbra {

// The siren puzzle of the dark park: a lighter that can be lit and put out (the character 36 can touch
// the hero only in its light), and four sirens whose wires are cut with the diagonal pliers in their
// close-up panels. After exactly four cuts, closing a panel moves on to the next scene.
class DarkPark_Codes : public Script {
public:
    ObjectRef FullDark;
    ObjectRef LighterLight;
    // The open siren panel, 1-4, or 0 for none.
    int SirenCanvas_Number = 0;
    // Cuts made so far, a second cut on the same siren included.
    int SirenTurnOff_Number = 0;
    // 1 while the lighter burns.
    int LighterClick_Number = 0;
    // Set in the scene; nothing reads them.
    bool MoveRight = false;
    bool MoveLeft = false;
    // Siren n's objects shown and hidden when its wires are cut.
    std::vector<ObjectRef> Siren1_On;
    std::vector<ObjectRef> Siren1_Off;
    std::vector<ObjectRef> Siren2_On;
    std::vector<ObjectRef> Siren2_Off;
    std::vector<ObjectRef> Siren3_On;
    std::vector<ObjectRef> Siren3_Off;
    std::vector<ObjectRef> Siren4_On;
    std::vector<ObjectRef> Siren4_Off;
    // The scene's number; 11 starts with the lighter's light on.
    int Level_Number = 0;
    // The character 36's collision areas.
    std::vector<ComponentRef<BoxCollider2D>> Number36;
    static constexpr std::size_t kNumber36Areas = 2;
    // The positions of LighterSounds.
    enum LighterSound : std::size_t { kLightingSound, kPuttingOutSound, kLighterSounds };
    std::vector<ComponentRef<AudioSource>> LighterSounds;
    // Set in the scene; nothing plays it.
    ComponentRef<AudioSource> DiagonalPliers_SFX;

    void start() override;
    void LighterClick();
    // 1-4 from the buttons that open a siren panel, 0 from those that close one.
    void Siren_Canvas_Open(int SirenNumber);
    void DiagonalPliers_Select();

    std::string problem() const;

private:
    void switchNumber36(bool on) const;
    void finish();

public:
    static void describe(ClassBuilder<DarkPark_Codes>& b) {
        b.UMBRA_FIELD(FullDark)
            .UMBRA_FIELD(LighterLight)
            .UMBRA_FIELD(SirenCanvas_Number)
            .UMBRA_FIELD(SirenTurnOff_Number)
            .UMBRA_FIELD(LighterClick_Number)
            .UMBRA_FIELD(MoveRight)
            .UMBRA_FIELD(MoveLeft)
            .UMBRA_FIELD(Siren1_On)
            .UMBRA_FIELD(Siren1_Off)
            .UMBRA_FIELD(Siren2_On)
            .UMBRA_FIELD(Siren2_Off)
            .UMBRA_FIELD(Siren3_On)
            .UMBRA_FIELD(Siren3_Off)
            .UMBRA_FIELD(Siren4_On)
            .UMBRA_FIELD(Siren4_Off)
            .UMBRA_FIELD(Level_Number)
            .UMBRA_FIELD(Number36)
            .UMBRA_FIELD(LighterSounds)
            .UMBRA_FIELD(DiagonalPliers_SFX)
            .UMBRA_METHOD(LighterClick)
            .UMBRA_METHOD(Siren_Canvas_Open)
            .UMBRA_METHOD(DiagonalPliers_Select)
            .validate(&DarkPark_Codes::problem);
    }
};

} // namespace umbra
