/*
 * Holds references to the objects of one scene and switches them over once, at start. The fields
 * are registered through describe, and start then hides, shows and turns the objects, ending with
 * the private facing step. There is no update, so nothing is checked again later.
 */
#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// 36 catches Darvik in the siren scene of the dark park: everything of the chase goes, the controls go,
// the game-over timeline plays and the two turn to face each other.
class Level_1_36_Captured_Darvik : public Script {
public:
    ObjectRef Timeline_Region_1;
    ObjectRef Timeline_Region_2;
    ObjectRef Timeline_Region_ParkEntry;
    // Hidden as whole objects; start does not address the audio sources themselves.
    ObjectRef SirenAudio_1;
    ObjectRef SirenAudio_2;
    ObjectRef SirenAudio_3;
    ObjectRef SirenAudio_4;
    ObjectRef SirenCanvas_1;
    ObjectRef SirenCanvas_2;
    ObjectRef SirenCanvas_3;
    ObjectRef SirenCanvas_4;
    // Hidden together with the other canvas set, so it does not matter which of them was showing
    // at the catch.
    ObjectRef SirenOpenCanvas_1;
    ObjectRef SirenOpenCanvas_2;
    ObjectRef SirenOpenCanvas_3;
    ObjectRef SirenOpenCanvas_4;
    // The controls are hidden before the game-over timeline is shown.
    ObjectRef Left_Button;
    ObjectRef Right_Button;
    ObjectRef PauseButton;
    // The one object that start shows instead of hiding.
    ObjectRef GameOver_Timeline;
    ObjectRef BG_Sound;
    ObjectRef OpenBackPack_Button;
    ObjectRef FoundObject;
    // Darvik and 36 are not hidden: start only rewrites their scale, judged by their local x
    // positions.
    ObjectRef Darvik;
    ObjectRef Character_36;
    ObjectRef Knife_On_36_Button;
    ObjectRef Walk_Sound;
    ObjectRef Breath_Sound;
    int Darvik_Position_Sign = 0;
    int Character_36_Position_Sign = 0;
    // A component, not an object, so it can be switched off without hiding the figure it animates.
    ComponentRef<FrameAnimator> Darvik_Animator;

    void start() override;

private:
    // Called last by start. It overwrites the full scale of both figures, so a scale given in the
    // scene does not survive.
    void faceEachOther();

public:
    // A field added to the class needs its own line here to be registered.
    static void describe(ClassBuilder<Level_1_36_Captured_Darvik>& b) {
        b.UMBRA_FIELD(Timeline_Region_1)
            .UMBRA_FIELD(Timeline_Region_2)
            .UMBRA_FIELD(Timeline_Region_ParkEntry)
            .UMBRA_FIELD(SirenAudio_1)
            .UMBRA_FIELD(SirenAudio_2)
            .UMBRA_FIELD(SirenAudio_3)
            .UMBRA_FIELD(SirenAudio_4)
            .UMBRA_FIELD(SirenCanvas_1)
            .UMBRA_FIELD(SirenCanvas_2)
            .UMBRA_FIELD(SirenCanvas_3)
            .UMBRA_FIELD(SirenCanvas_4)
            .UMBRA_FIELD(SirenOpenCanvas_1)
            .UMBRA_FIELD(SirenOpenCanvas_2)
            .UMBRA_FIELD(SirenOpenCanvas_3)
            .UMBRA_FIELD(SirenOpenCanvas_4)
            .UMBRA_FIELD(Left_Button)
            .UMBRA_FIELD(Right_Button)
            .UMBRA_FIELD(PauseButton)
            .UMBRA_FIELD(GameOver_Timeline)
            .UMBRA_FIELD(BG_Sound)
            .UMBRA_FIELD(OpenBackPack_Button)
            .UMBRA_FIELD(FoundObject)
            .UMBRA_FIELD(Darvik)
            .UMBRA_FIELD(Character_36)
            .UMBRA_FIELD(Knife_On_36_Button)
            .UMBRA_FIELD(Walk_Sound)
            .UMBRA_FIELD(Breath_Sound)
            .UMBRA_FIELD(Darvik_Position_Sign)
            .UMBRA_FIELD(Character_36_Position_Sign)
            .UMBRA_FIELD(Darvik_Animator);
    }
};

} // namespace umbra
