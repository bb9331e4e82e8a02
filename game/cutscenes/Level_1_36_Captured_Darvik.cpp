/*
 * Puts the scene into its game-over state in one pass at start, then mirrors the two figures
 * according to where they stand.
 */
#include "game/cutscenes/Level_1_36_Captured_Darvik.h"

namespace umbra {

void Level_1_36_Captured_Darvik::start() {
    for (const ObjectRef* o : {&Timeline_Region_1, &Timeline_Region_2, &Timeline_Region_ParkEntry,
                               &SirenCanvas_1,     &SirenCanvas_2,     &SirenCanvas_3,
                               &SirenCanvas_4,     &Left_Button,       &Right_Button,
                               &PauseButton,       &SirenAudio_1,      &SirenAudio_2,
                               &SirenAudio_3,      &SirenAudio_4,      &OpenBackPack_Button,
                               &FoundObject,       &SirenOpenCanvas_1, &SirenOpenCanvas_2,
                               &SirenOpenCanvas_3, &SirenOpenCanvas_4})
        o->hide();
    GameOver_Timeline.show();
    // Stops the frame animation while the figure stays visible; without an animator the step is
    // skipped.
    if (FrameAnimator* animator = Darvik_Animator.get()) animator->setEnabled(false);
    Walk_Sound.hide();
    Breath_Sound.hide();
    Knife_On_36_Button.hide();
    faceEachOther();
}

// Both figures face right at a positive horizontal scale; 36 is drawn at 1.4 times its art size.
void Level_1_36_Captured_Darvik::faceEachOther() {
    // Both figures must exist before their positions are read. If one is missing, or both have the
    // same x, the else branch applies.
    const bool heroOnTheRight =
        Darvik && Character_36 &&
        Darvik->transform().localPosition().x > Character_36->transform().localPosition().x;
    // With Darvik at x 3 and 36 at x 1, Darvik gets -1 and looks left, while 36 gets 1.4 and looks
    // right.
    if (heroOnTheRight) {
        Darvik.setLocalScale({-1, 1, 1});
        Character_36.setLocalScale({1.4f, 1.4f, 1});
    } else {
        Darvik.setLocalScale({1, 1, 1});
        Character_36.setLocalScale({-1.4f, 1.4f, 1});
    }
}

} // namespace umbra
