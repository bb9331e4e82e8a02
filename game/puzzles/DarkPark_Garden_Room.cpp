/*
 * Runs the tap event from first tap to restart. Good taps colour a mark, switch off its area and
 * raise the passed count; a loss reddens the rest and, after a delay, swaps the timelines and
 * places the two characters. The restart clears the tap record and the count together and sends
 * the track its level 2 trigger. The tap record is sized in start, and tap numbers are checked
 * against it.
 */
#include "game/puzzles/DarkPark_Garden_Room.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/HeartBeat_Track.h"
#include "game/puzzles/ImageColor.h"
#include "game/puzzles/SceneSounds.h"

#include <fmt/format.h>

namespace umbra {

namespace {

constexpr Color kTapped{0, 1, 0, 1};
constexpr Color kLost{1, 0, 0, 1};
constexpr Color kReset{1, 1, 1, 1};

// Null when the mark is unset or gone, so callers have to test the result or pass it to something
// that accepts null.
GameObject* markObject(const ComponentRef<Button>& mark) {
    Button* b = mark.get();
    return b ? &b->gameObject() : nullptr;
}

// A mark's trigger area: off once it has been tapped, so that it passes the losing line unnoticed.
void switchArea(const ComponentRef<Button>& mark, bool on) {
    GameObject* o = markObject(mark);
    if (!o) {
        log().warn("heartbeat mark is gone: its area stays as it was");
        return;
    }
    // Dereferenced without a test: problem() has required a BoxCollider2D on each mark.
    o->getComponent<BoxCollider2D>()->setEnabled(on);
}

// Position and scale are relative to the parent; a negative x scale mirrors the object.
void placeLocally(const ObjectRef& ref, Vec3 scale, Vec3 position) {
    GameObject* o = ref.get();
    if (!o) {
        log().warn(fmt::format("game-over placing skipped: {} is not set or gone",
                               ref.label().empty() ? "an object" : ref.label()));
        return;
    }
    o->transform().setLocalScale(scale);
    o->transform().setLocalPosition(position);
}

} // namespace

// Until this has run the record is empty, and HeartBeat_Touch rejects every number.
void DarkPark_Garden_Room::start() {
    HeartBeat_Touch_Number.assign(HeartBeat_Buttons.size(), 0);
}

void DarkPark_Garden_Room::HeartBeat_Touch(int HeartBeat_Number) {
    // With 8 marks, 0 to 7 pass; -1 and 8 are logged and change nothing.
    if (HeartBeat_Number < 0 || std::size_t(HeartBeat_Number) >= HeartBeat_Touch_Number.size()) {
        log().error(fmt::format("{}({}) on {}: no such mark ({} known)", UMBRA_LABEL(HeartBeat_Touch),
                                HeartBeat_Number, gameObject().path(), HeartBeat_Touch_Number.size()));
        return;
    }
    const auto i = std::size_t(HeartBeat_Number);
    // A repeated tap loses at once and leaves the passed count as it was, which GameOver_Touch
    // needs for its colouring.
    if (HeartBeat_Touch_Number[i] == 1) {
        GameOver_Touch();
        return;
    }
    // The heartbeat starts again on every other good tap.
    if (HeartBeat_Button_Number == 1) {
        HeartBeat_Button_Number = 0;
    } else if (HeartBeat_Button_Number == 0) {
        // Starting from 0, taps 1, 3 and 5 play the sound, while taps 2 and 4 just flip the field
        // back.
        play(HeartBeat);
        HeartBeat_Button_Number = 1;
    }
    setImageColor(markObject(HeartBeat_Buttons[i]), kTapped);
    switchArea(HeartBeat_Buttons[i], false);
    HeartBeat_Touch_Number[i] = 1;
    ++HeartBeat_Passed_Number;
}

// Colours from the passed count onward: with 3 of 8 marks passed, marks 3 to 7 turn red. All the
// buttons are then disabled, tapped ones included, and the timeline change follows as a delayed
// call.
void DarkPark_Garden_Room::GameOver_Touch() {
    // With the marks tapped in order, these are exactly the ones not yet tapped.
    for (auto i = std::size_t(HeartBeat_Passed_Number); i < HeartBeat_Buttons.size(); ++i)
        setImageColor(markObject(HeartBeat_Buttons[i]), kLost);
    for (const ComponentRef<Button>& mark : HeartBeat_Buttons)
        if (Button* b = mark.get()) b->setEnabled(false);
    stop(HeartBeat);
    play(GlassBreaking);
    UMBRA_INVOKE(GameOver_Timeline, 0.5);
}

void DarkPark_Garden_Room::GameOver_Timeline() {
    // The timelines are swapped before the character is looked up, so the game over still shows
    // when the character is gone.
    OrginalTimeline.hide();
    GameOverTimeline.show();
    GameObject* character = Number36.get();
    if (!character) {
        log().warn(fmt::format("game-over placing skipped: {} is not set or gone", UMBRA_LABEL(Number36)));
        return;
    }
    // The two end face to face, the character 36 on the side it was facing.
    if (character->transform().localScale().x >= 1) {
        placeLocally(Number36, {-1.3f, 1.3f, 1}, {245, 1, 0});
        placeLocally(Darvik, {1, 1, 1}, {190, 0.05512619f, 0});
    } else {
        placeLocally(Number36, {1.3f, 1.3f, 1}, {160, 1, 0});
        placeLocally(Darvik, {-1, 1, 1}, {250, 0.05512619f, 0});
    }
}

// Queues the restart 27.5 s ahead in scaled time; nothing in this class calls it, so the scene has
// to.
void DarkPark_Garden_Room::Invoke_HeartBeatQTE_Restart() {
    if (Level_Number == 41) return;
    UMBRA_INVOKE(HeartBeatQTE_Restart, 27.5);
}

void DarkPark_Garden_Room::HeartBeatQTE_Restart() {
    // The marks' buttons stay as the game over left them, and so does the heartbeat's alternation.
    HeartBeat_Touch_Number.assign(HeartBeat_Buttons.size(), 0);
    for (std::size_t i = 0; i < HeartBeat_Buttons.size(); ++i) {
        setImageColor(markObject(HeartBeat_Buttons[i]), kReset);
        // Tapping switched these areas off; they must be on again for the losing line to notice
        // the marks.
        switchArea(HeartBeat_Buttons[i], true);
    }
    // Must go back to 0 with the tap record, or the next loss would leave the first marks
    // uncoloured.
    HeartBeat_Passed_Number = 0;
    HeartBeatQTE_Set_Level(2);
}

void DarkPark_Garden_Room::HeartBeatQTE_Set_Level(int Level) {
    // Levels count from 1; 0, negative numbers and those above kLevels are ignored without a log
    // entry.
    if (Level < 1 || std::size_t(Level) > HeartBeat_Track::kLevels) return;
    if (FrameAnimator* track = HeartBeat_QTE.get())
        track->setTrigger(HeartBeat_Track::levelTrigger(std::size_t(Level)));
    else
        log().warn(fmt::format("heartbeat level not set: {} is not set or gone", UMBRA_LABEL(HeartBeat_QTE)));
}

// Returns the first fault found, naming the list and index. The object is tested first because the
// later checks dereference it.
std::string DarkPark_Garden_Room::problem() const {
    const std::string_view marks = sceneFieldName(*this, &HeartBeat_Buttons);
    for (std::size_t i = 0; i < HeartBeat_Buttons.size(); ++i) {
        GameObject* o = markObject(HeartBeat_Buttons[i]);
        if (!o) return fmt::format("{}[{}] refers to no mark", marks, i);
        if (!o->getComponent<Image>()) return fmt::format("{}[{}] ({}) has no Image", marks, i, o->path());
        if (!o->getComponent<BoxCollider2D>())
            return fmt::format("{}[{}] ({}) has no BoxCollider2D trigger area", marks, i, o->path());
    }
    return {};
}

} // namespace umbra
