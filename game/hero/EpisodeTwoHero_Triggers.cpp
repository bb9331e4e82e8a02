/*
 * Turns the tag of an area the hero touches or leaves into changes to the scene: objects and
 * buttons shown or hidden, camera framing, saved values, scene changes. The two physics callbacks
 * hand the tag to runTriggerRules with one shared table, and only the first row that fits runs, so
 * a conditioned row has to stand above the plain row of its tag. Rows affect one another through
 * hero state such as Hiding and Zorev_Death_Number. Scene changes store Target_Level first and
 * then schedule NextLevel, which takes no argument.
 */
#include "engine/core/Game.h"
#include "engine/core/Math.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/BuidlingAmbient_1_Sound.h"
#include "game/audio/PersistentPlayer.h"
#include "game/audio/ZorevVideo_BG_Music.h"
#include "game/hero/EpisodeTwoHero.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

namespace {

using Hero = DarvikCharacter_Part2;

bool moving(const Hero& h) {
    return h.MoveLeft || h.MoveRight;
}

// An enemy catches only a hero who moves or stands outside a hiding place, and only at the moment
// the areas begin to touch.
bool catchable(const Hero& h) {
    return moving(h) || h.Hiding == 0;
}

void save(Hero& h, keys::IntKey key, int value) {
    SavedState(h.game().store()).set(key, value);
}

// Leaving a gear box or a server's strike area gives the ordinary strike button back.
void backToOrdinaryStrike(Hero& h) {
    // Unlike strikeReset, which leaves no strike button at all, this ends with the ordinary one
    // showing and every special one hidden.
    h.Strike_Button.show();
    for (const ObjectRef& button : h.Zorev_Strike_Buttons)
        button.hide();
}

} // namespace

// Tested in this order; the first row whose tag and condition hold is the one that applies.
const TriggerTable<DarvikCharacter_Part2>& DarvikCharacter_Part2::triggerRules() {
    // Built on the first call and shared by every hero of this class, so the rows hold no state of
    // their own: the lambdas capture nothing and reach the hero only through h. UMBRA_WHEN names
    // the type Hero in its expansion, which is why the alias above has to keep that name.
    static const TriggerTable<Hero> table{
        RuleMatch::First,
        {
            {"Number36", UMBRA_WHEN(h.Level_Number != 40),
             [](Hero& h) {
                 // The two Number36 conditions exclude each other. On level 40 a hero who is
                 // hidden and standing still matches neither, so nothing happens; on other levels
                 // hiding makes no difference.
                 h.stop();
                 h.setObject(4, true);
             }},
            {"Number36", UMBRA_WHEN(h.Level_Number == 40 && catchable(h)),
             [](Hero& h) {
                 h.setObject(0, true);
                 h.stop();
             }},
            {"Belor_GameOver", UMBRA_WHEN(catchable(h)),
             [](Hero& h) {
                 h.setObject(3, true);
                 h.stop();
             }},
            {"Hiding_Box", nullptr, [](Hero& h) { h.Hiding = 1; }},
            {"36_Enemy_Region_1", nullptr,
             [](Hero& h) {
                 h.setObject(0, true);
                 h.setObject(1, false);
             }},
            {"36_Enemy_Region_2", UMBRA_WHEN(h.Level_Number == 40),
             [](Hero& h) {
                 // Has to precede the plain row of the same tag, which would otherwise match first
                 // on level 40 too. Here object 1 gives way to object 2; on other levels object 0
                 // gives way to object 1, which entering region 1 reverses.
                 h.setObject(1, false);
                 h.setObject(2, true);
             }},
            {"36_Enemy_Region_2", nullptr,
             [](Hero& h) {
                 h.setObject(0, false);
                 h.setObject(1, true);
             }},
            {"36_Enemy_Region_ParkEntry", nullptr,
             [](Hero& h) {
                 h.setObject(0, false);
                 h.setObject(5, true);
             }},
            {"Escape", nullptr, [](Hero& h) { h.escapeBegin(); }},
            {"ClickBox1", nullptr, [](Hero& h) { h.zone(1, true); }},
            {"ClickBox1_RightButton", nullptr,
             [](Hero& h) {
                 h.zone(1, true);
                 h.RightButton.hide();
                 // Clears a press still held on entry, since moving() reads this flag and not the
                 // button. The leave row shows the button again but leaves the flag down.
                 h.MoveRight = false;
             }},
            {"ClickBox2", nullptr, [](Hero& h) { h.zone(2, true); }},
            {"ClickBox2_RightButton", nullptr,
             [](Hero& h) {
                 h.zone(2, true);
                 h.RightButton.hide();
                 h.MoveRight = false;
             }},
            {"ClickBox2_LeftButton", nullptr,
             [](Hero& h) {
                 h.zone(2, true);
                 h.LeftButton.hide();
                 h.MoveLeft = false;
             }},
            {"ClickBox3", nullptr, [](Hero& h) { h.zone(3, true); }},
            // The whole screen: the camera stops following sideways.
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) {
                     cam->deadZoneWidth = 1;
                     cam->softZoneWidth = 1;
                 }
             }},
            {"Swing_Timeline", nullptr,
             [](Hero& h) {
                 h.stop();
                 h.setObject(0, true);
                 h.setCharacterLocalPosition({1020, 0.05512619f, 0});
                 h.Character.setLocalScale({-1, 1, 1});
                 // The clip is picked last, so that nothing stop() does to the animation can
                 // replace it.
                 h.SetHeroAnimation(1);
             }},
            {"CutScene1_1", nullptr,
             [](Hero& h) {
                 h.setObject(0, false);
                 h.setObject(1, true);
                 save(h, keys::FirstMantionTimeline, 1);
                 h.stop();
                 pausePlayer<BGmusic_lvl_1_Mountain>(h.game());
                 UMBRA_INVOKE_ON(h, Audio_BGmusic_lvl_1_Mountain_Unpause, 30);
             }},
            {"CutScene1_2", nullptr,
             [](Hero& h) {
                 h.setObject(0, true);
                 h.setObject(1, false);
                 save(h, keys::First_SawBlade_Timeline, 1);
                 h.MoveButtonsDisable();
                 // Only level 28 pauses this music, and the row schedules nothing to resume it.
                 if (h.Level_Number == 28) pausePlayer<ZorevVideo_BG_Music>(h.game());
             }},
            {"CutScene1_3", nullptr,
             [](Hero& h) {
                 h.setObject(2, true);
                 h.setObject(3, false);
                 save(h, keys::Second_Gem_Set, 1);
                 h.MoveButtonsDisable();
             }},
            // Scene 40 leaves without the loading screen.
            {"Right_Next_Level", UMBRA_WHEN(h.Level_Number == 40),
             [](Hero& h) {
                 // Stands above the unconditional row of the same tag, which would send level 40
                 // through exitTo and its loading screen. From scene index 12 the target is 13,
                 // with NextLevel called after 0.4 s instead of 2.4 s.
                 h.MoveButtonsDisable();
                 h.Target_Level = h.game().currentSceneIndex() + 1;
                 UMBRA_INVOKE_ON(h, NextLevel, 0.4);
             }},
            {"Right_Next_Level", nullptr, [](Hero& h) { h.exitTo(h.game().currentSceneIndex() + 1); }},
            {"SawBlade", UMBRA_WHEN(h.Zorev_Death_Number == 0),
             [](Hero& h) {
                 // sawBladeDeath sets Zorev_Death_Number to 1, so a second blade touched before
                 // the reload finds no matching row. The two blade tags differ only in how the
                 // character is mirrored: x is -1 here and 1 for SawBlade_Left_Hit.
                 h.sawBladeDeath({-1, 1, 1});
             }},
            {"SawBlade_Left_Hit", UMBRA_WHEN(h.Zorev_Death_Number == 0),
             [](Hero& h) {
                 h.sawBladeDeath({1, 1, 1});
             }},
            {"Left_Previous_Level", nullptr, [](Hero& h) { h.exitTo(h.game().currentSceneIndex() - 1); }},
            {"Server_Attack", nullptr,
             [](Hero& h) {
                 h.Strike_Button.hide();
                 h.setStrikeButton(0, true);
             }},
            {"Go_To_First_Zorev_Puzzle_Scene", nullptr,
             [](Hero& h) { h.exitTo(h.game().currentSceneIndex() + 2); }},
            {"Gear_Box_1", nullptr,
             [](Hero& h) {
                 h.Strike_Button.hide();
                 h.setStrikeButton(0, true);
             }},
            {"Gear_Box_1_2", nullptr,
             [](Hero& h) {
                 // The reset comes first because it hides every special button; run after the next
                 // line it would hide button 1 as well.
                 h.strikeReset();
                 h.setStrikeButton(1, true);
             }},
            {"Gear_Box_2", nullptr,
             [](Hero& h) {
                 h.strikeReset();
                 h.setStrikeButton(2, true);
             }},
            {"Server_Attack_1", nullptr,
             [](Hero& h) {
                 h.Strike_Button.hide();
                 h.setStrikeButton(3, true);
             }},
            {"Server_Attack_2", nullptr,
             [](Hero& h) {
                 h.Strike_Button.hide();
                 h.setStrikeButton(4, true);
             }},
            {"Gear_Box_3", nullptr,
             [](Hero& h) {
                 h.strikeReset();
                 h.setStrikeButton(5, true);
             }},
            {"Server_Attack_3", nullptr,
             [](Hero& h) {
                 h.Strike_Button.hide();
                 h.setStrikeButton(6, true);
             }},
            {"Gear_Box_2_2", nullptr,
             [](Hero& h) {
                 h.strikeReset();
                 h.setStrikeButton(7, true);
             }},
            {"Go_To_Zorev_First_Gem_Scene", nullptr,
             [](Hero& h) { h.exitTo(h.game().currentSceneIndex() - 3); }},
            {"Pendulum", nullptr,
             [](Hero& h) {
                 h.setObject(0, false);
                 h.setObject(1, true);
                 h.MoveButtonsDisable();
                 h.SetHeroAnimation(3);
                 // The freeze lasts 3 s, until this delayed call gives the controls back.
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 3);
             }},
            {"Belor_Open", nullptr,
             [](Hero& h) {
                 h.setObject(4, false);
                 h.setObject(5, true);
                 h.MoveButtonsDisable();
             }},
            {"Guarding_Room_Fear", nullptr,
             [](Hero& h) {
                 pausePlayer<BuidlingAmbient_1_Sound>(h.game());
                 h.setObject(0, true);
                 h.MoveButtonsDisable();
                 // Falling_Thing takes 1 from this row and 2 from End_Scary_Boy, both under the
                 // same key.
                 save(h, keys::Falling_Thing, 1);
             }},
            {"Guarding_Room_Fear_2", nullptr,
             [](Hero& h) {
                 pausePlayer<BuidlingAmbient_1_Sound>(h.game());
                 h.setObject(1, true);
                 h.MoveButtonsDisable();
             }},
            // The hero turns to face the boy, O1.
            {"Scary_Boy", nullptr,
             [](Hero& h) {
                 h.setObject(0, true);
                 h.MoveButtonsDisable();
                 // The object and the freeze come before this lookup, so they take effect even
                 // when element 1 can't be used and the hero isn't turned.
                 const ObjectRef* boy = sceneElement(h.ObjectsInScene, 1, h);
                 if (!boy) return;
                 // The list has an entry here but it refers to nothing. Returning keeps the
                 // dereference below from running on an empty reference.
                 if (!boy->get()) {
                     h.emptyElement(&h.ObjectsInScene, 1);
                     return;
                 }
                 // Takes the sign opposite to the boy's x scale: with Character_X_Scale at 0.5, a
                 // boy at 1 gives -0.5 and a boy at -1 gives 0.5. A scale of exactly 0 falls in
                 // the second case.
                 float side =
                     (*boy)->transform().localScale().x > 0 ? -h.Character_X_Scale : h.Character_X_Scale;
                 h.Character.setLocalScale({side, h.Character_Y_Scale, 1});
             }},
            {"End_Scary_Boy", nullptr,
             [](Hero& h) {
                 h.setObject(2, true);
                 h.MoveButtonsDisable();
                 save(h, keys::Falling_Thing, 2);
             }},
            {"First_Guarding_Room", nullptr,
             [](Hero& h) {
                 h.hideArea(0);
                 h.setObject(2, true);
                 h.MoveButtonsDisable();
                 // Written at once, not when the controls return 3 s later.
                 save(h, keys::First_Guarding_Room_Passed, 1);
                 UMBRA_INVOKE_ON(h, MoveButtonsEnable, 3);
                 h.SetHeroAnimation(1);
             }},
            {"Designer_Name", nullptr, [](Hero& h) { h.setObject(0, true); }},
            // Each dialogue rule hides its own area's object, so each dialogue fires once.
            {"Dialogue_Box_1", nullptr,
             [](Hero& h) {
                 h.MoveButtonsDisable();
                 h.hideArea(0);
                 h.setObject(h.Level_Number == 4 ? 2 : 1, true);
             }},
            {"Dialogue_Box_2", nullptr,
             [](Hero& h) {
                 h.MoveButtonsDisable();
                 h.setObject(2, true);
                 // The area index is one below the box number: box 2 hides area 1, box 4 hides
                 // area 3.
                 h.hideArea(1);
             }},
            {"Dialogue_Box_3", nullptr,
             [](Hero& h) {
                 h.MoveButtonsDisable();
                 h.setObject(3, true);
                 h.hideArea(2);
             }},
            {"Dialogue_Box_4", nullptr,
             [](Hero& h) {
                 h.MoveButtonsDisable();
                 h.setObject(4, true);
                 h.setObject(5, false);
                 h.hideArea(3);
             }},
        },
        {
            {"ClickBox1", nullptr, [](Hero& h) { h.zone(1, false); }},
            {"ClickBox1_RightButton", nullptr,
             [](Hero& h) {
                 h.zone(1, false);
                 h.RightButton.show();
             }},
            {"ClickBox2_RightButton", nullptr,
             [](Hero& h) {
                 h.zone(2, false);
                 h.RightButton.show();
             }},
            {"ClickBox2_LeftButton", nullptr,
             [](Hero& h) {
                 h.zone(2, false);
                 h.LeftButton.show();
             }},
            {"36_Enemy_Region_ParkEntry", nullptr,
             [](Hero& h) {
                 h.setObject(0, true);
                 h.setObject(5, false);
             }},
            {"ClickBox2", nullptr, [](Hero& h) { h.zone(2, false); }},
            {"ClickBox3", nullptr, [](Hero& h) { h.zone(3, false); }},
            // The follower's normal framing, whatever the scene had set before.
            {"LeftVcam", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) {
                     cam->deadZoneWidth = 0.14f;
                     cam->softZoneWidth = 0.14f;
                 }
             }},
            // Set directly; the next zoom of a run or a stop overrides it with its own sizes.
            {"CloserShot", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->orthographicSize = 70;
             }},
            {"Cam_Height", nullptr,
             [](Hero& h) {
                 if (auto* cam = h.vcam.get()) cam->deadZoneHeight = 0;
             }},
            {"Server_Attack", nullptr,
             [](Hero& h) {
                 h.Strike_Button.show();
                 h.setStrikeButton(0, false);
             }},
            {"Gear_Box_1", nullptr, backToOrdinaryStrike},
            {"Gear_Box_1_2", nullptr, backToOrdinaryStrike},
            {"Gear_Box_2", nullptr, backToOrdinaryStrike},
            {"Gear_Box_3", nullptr, backToOrdinaryStrike},
            {"Server_Attack_1", nullptr, backToOrdinaryStrike},
            {"Server_Attack_2", nullptr, backToOrdinaryStrike},
            {"Server_Attack_3", nullptr, backToOrdinaryStrike},
            {"Gear_Box_2_2", nullptr, backToOrdinaryStrike},
            {"Hiding_Box", nullptr, [](Hero& h) { h.Hiding = 0; }},
        },
    };
    return table;
}

// The call has to be qualified, because inside the class the plain name finds this member instead
// of the free template.
std::vector<std::string_view> DarvikCharacter_Part2::comparedTags() {
    return umbra::comparedTags(triggerRules());
}

void DarvikCharacter_Part2::onTriggerEnter(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().enter, *this, other.tag());
}

// No row in the leave list has a condition, so leaving an area acts the same on every level and in
// every state of the hero.
void DarvikCharacter_Part2::onTriggerExit(GameObject& other) {
    runTriggerRules(triggerRules(), triggerRules().leave, *this, other.tag());
}

// Freeze, then the loading screen and the scene change 2.4 s later.
void DarvikCharacter_Part2::exitTo(int buildIndex) {
    // Callers work out the index from the current scene: from scene 10, +2 gives 12 and -3 gives
    // 7. Target_Level is written before the call is scheduled, because the delayed method gets no
    // argument.
    MoveButtonsDisable();
    Target_Level = buildIndex;
    Loading.show();
    UMBRA_INVOKE(NextLevel, 2.4);
}

// Leaves no strike button showing. Gear box rows call it just before showing their own, and
// sawBladeDeath calls it so that a dying hero has none.
void DarvikCharacter_Part2::strikeReset() {
    Strike_Button.hide();
    for (const ObjectRef& button : Zorev_Strike_Buttons)
        button.hide();
}

// A zone's buttons become touchable and its markers show, one marker per button.
void DarvikCharacter_Part2::zone(int number, bool on) {
    // Any number other than 1 or 2 picks the third lists. These must stay references to the hero's
    // own fields, because the notes of a dry run find a field's name by the list's address.
    const auto& buttons = number == 1   ? ClickBox_1_Buttons
                          : number == 2 ? ClickBox_2_Buttons
                                        : ClickBox_3_Buttons;
    const auto& markers = number == 1   ? ClickBox_1_Magnifires
                          : number == 2 ? ClickBox_2_Magnifires
                                        : ClickBox_3_Magnifires;
    if (dryRun_) {
        dryRun_->noteRange(*this, &buttons, buttons.size(), on ? "enabled" : "disabled");
        // Counts markers by the number of buttons, as the loop below does: three buttons note
        // markers 0 to 2, whatever the length of the marker list.
        dryRun_->noteRange(*this, &markers, buttons.size(), on ? "shown" : "hidden");
        return;
    }
    for (int i = 0; i < int(buttons.size()); ++i) {
        // Button and marker are checked separately, so a missing one holds up neither its partner
        // nor the rest of the zone.
        if (auto* button = component(buttons, i)) button->setEnabled(on);
        if (const ObjectRef* marker = sceneElement(markers, i, *this)) marker->setActive(on);
    }
}

// At most once per visit: the scene reloads 4.4 s later and the visit starts again at 0.
void DarvikCharacter_Part2::sawBladeDeath(Vec3 scale) {
    MoveButtonsDisable();
    strikeReset();
    Character.setLocalScale(scale);
    setObject(2, false);
    sound(1, &AudioSource::play);
    sound(2, &AudioSource::play);
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(Death, false);
    // Set before the delayed call, which takes no argument. That call comes 2 s from now, 2.4 s
    // ahead of the scene change.
    ObjectNumber = 3;
    UMBRA_INVOKE(ObjectsInTheScenEnable, 2);
    Target_Level = game().currentSceneIndex();
    UMBRA_INVOKE(NextLevel, 4.4);
    Zorev_Death_Number = 1;
    // This local hides the helper save() for the rest of the method. A count is read, raised by
    // one and written back, say 4 to 5; at the top of its range saturatingAdd keeps it there
    // instead of overflowing. Only levels 30 and 31 keep a count.
    SavedState save(game().store());
    if (Level_Number == 30)
        save.set(keys::SecondGem_Death_Number, saturatingAdd(save.get(keys::SecondGem_Death_Number), 1));
    if (Level_Number == 31)
        save.set(keys::ThirdGem_Death_Number, saturatingAdd(save.get(keys::ThirdGem_Death_Number), 1));
}

} // namespace umbra
