/*
 * Feeds hand-made SDL events to an InputRouter and checks what they do to a fixture game: the
 * hero's position and pace, counted clicks, the time scale and the marks for pressed, hovered and
 * focused controls. Positions are written in canvas pixels and converted by the event builders.
 * Marks and focus are read straight after the events, while effects on the game are read after at
 * least one frame has run. Mouse, touch, keyboard and controller are covered in turn, then losing
 * focus and closing the window with a store on disk.
 */
#include "app/sdl/InputRouter.h"
#include "tests/app/sdl/SdlFixture.h"

#include <gtest/gtest.h>

namespace umbra::sdl {
namespace {

using test::FixtureGame;
using test::FixtureScene;
using test::Walker;
using Held = std::vector<const GameObject*>;

// The window is half the canvas's reference resolution: canvas pixel (x, y) is at window (x/2, y/2).
constexpr float kWidth = 960, kHeight = 540;

// Canvas (1700, 900) becomes window (850, 450). Motion and button events live in different members
// of the SDL_Event union, so the type decides which one is filled. Passing SDL_TOUCH_MOUSEID as
// `which` marks the event as SDL's mouse copy of a touch.
SDL_Event mouse(Uint32 type, float canvasX, float canvasY, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = int(canvasX / 2);
        e.motion.y = int(canvasY / 2);
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(canvasX / 2);
        e.button.y = int(canvasY / 2);
    }
    return e;
}

// SDL gives finger positions as shares of the window, so the canvas size is divided out: 1700 of
// 1920 is about 0.885. A value below 0 or above 1 is a finger outside the window.
SDL_Event finger(Uint32 type, float canvasX, float canvasY, SDL_FingerID id = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = canvasX / 1920;
    e.tfinger.y = canvasY / 1080;
    return e;
}

// Only the scancode and modifiers are filled in; the keycode stays zero, so these tests exercise
// handling by physical key.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(id);
    return e;
}

// Common ground of most tests here. The router is built from fx.game, so `fx` must stay declared
// before `input`.
struct Walk : testing::Test {
    FixtureGame fx{FixtureScene::Walk};
    InputRouter input{fx.game};
    void send(const SDL_Event& e) { input.handle(e, kWidth, kHeight); }
    // Press and release both arrive before the frame runs, as a very quick tap would, and must
    // still count as one press.
    void tap(SDL_Scancode code) {
        send(key(SDL_KEYDOWN, code));
        send(key(SDL_KEYUP, code));
        fx.frames(1);
    }
    float heroX() { return fx.object("/Hero").transform().position().x; }
    // The sign of the horizontal scale is the facing: positive looks right, negative looks left.
    float heroFacing() { return fx.object("/Hero").transform().localScale().x; }
};

TEST_F(Walk, HoldingTheOnScreenRightButtonWithTheMouseWalksRightAndReleasingStops) {
    float start = heroX();
    send(mouse(SDL_MOUSEBUTTONDOWN, 1700, 900));
    EXPECT_EQ(input.marks().pressed, Held{&fx.object("/Canvas/RightButton")});
    fx.frames(60);
    EXPECT_NEAR(heroX() - start, 2.0f, 0.1f); // one second at 2 units a second
    EXPECT_GT(heroFacing(), 0);

    send(mouse(SDL_MOUSEBUTTONUP, 1700, 900));
    // The release gets one frame to take effect before the resting position is noted; the 30
    // frames after it must then add nothing.
    fx.frames(1);
    float stopped = heroX();
    fx.frames(30);
    EXPECT_FLOAT_EQ(heroX(), stopped);
    EXPECT_TRUE(input.marks().pressed.empty());
}

TEST_F(Walk, ATouchHoldsTheLeftButtonAndTheMouseCopiesOfTouchesAreIgnored) {
    float start = heroX();
    send(finger(SDL_FINGERDOWN, 220, 900));
    // SDL's mouse copy of a touch, here pretending to be over the right button: it must not count.
    send(mouse(SDL_MOUSEBUTTONDOWN, 1700, 900, SDL_TOUCH_MOUSEID));
    // Half a second at walking pace is about 1 unit to the left. The check asks for more than 0.5,
    // which a press of the right button by the mouse copy would spoil.
    fx.frames(30);
    EXPECT_LT(heroX(), start - 0.5f);
    EXPECT_LT(heroFacing(), 0);
    send(finger(SDL_FINGERUP, 220, 900));
    fx.frames(1);
    float stopped = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), stopped);
}

TEST_F(Walk, OneFingerWalksWhileAnotherTapsRunAndTheMouseIsAPointerOfItsOwn) {
    // SDL's finger ids are large; the engine's pointers take small ones.
    constexpr SDL_FingerID kHold = 0x7fff0001, kTap = 0x7fff0002;
    float start = heroX();
    // The first finger stays down nearly to the end of the test; everything between must leave its
    // hold alone.
    send(finger(SDL_FINGERDOWN, 1700, 900, kHold));
    fx.frames(30);
    send(finger(SDL_FINGERDOWN, 1700, 640, kTap));
    fx.frames(1);
    // Both held elements show pressed.
    EXPECT_EQ(input.marks().pressed,
              (Held{&fx.object("/Canvas/RightButton"), &fx.object("/Canvas/RunButton")}));
    send(finger(SDL_FINGERUP, 1700, 640, kTap));
    // With the frame above this makes 30 frames of running. Starting to run a frame sooner or
    // later shifts the distance by only about 2/60 = 0.03, well inside the tolerance of 0.1.
    fx.frames(29);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 2);
    EXPECT_NEAR(heroX() - start, 1.0f + 2.0f, 0.1f); // half a second walking, half a second running
    EXPECT_EQ(input.marks().pressed, Held{&fx.object("/Canvas/RightButton")});

    // The mouse taps the run button while a finger holds the right one. The pace goes back from 2
    // to 1, and the walk goes on.
    send(mouse(SDL_MOUSEBUTTONDOWN, 1700, 640));
    send(mouse(SDL_MOUSEBUTTONUP, 1700, 640));
    // A second finger on the held button lifts without letting go of the first one's hold.
    send(finger(SDL_FINGERDOWN, 1700, 900, kTap));
    send(finger(SDL_FINGERUP, 1700, 900, kTap));
    fx.frames(1);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 1);
    float x = heroX();
    fx.frames(10);
    // Still moving, because the hold belongs to the first finger and not to the last one that
    // touched the button.
    EXPECT_GT(heroX(), x);

    send(finger(SDL_FINGERUP, 1700, 900, kHold));
    fx.frames(1);
    x = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), x);
    EXPECT_TRUE(input.marks().pressed.empty());
}

// However the walking finger goes away, the hero stops and nothing else is tapped.
struct Lift {
    const char* name;
    // Sent in this order with no frame between them, once both fingers are down.
    std::vector<SDL_Event> events;
};

// Adds parameters to the Walk fixture without changing it, so the plain Walk tests still run once
// each.
class Lifts : public Walk, public testing::WithParamInterface<Lift> {};

TEST_P(Lifts, LetGoOfTheHoldWithoutATap) {
    send(finger(SDL_FINGERDOWN, 1700, 900, 7));
    // Were this finger's lift taken as a tap, the pause button would set the time scale to 0.001,
    // which the check for 1.0 below would catch.
    send(finger(SDL_FINGERDOWN, 1820, 90, 8)); // resting on the pause button
    fx.frames(10);
    for (const SDL_Event& e : GetParam().events)
        send(e);
    fx.frames(1);
    float x = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), x);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 1.0);
    EXPECT_TRUE(input.marks().pressed.empty());
}

// Slid: both fingers lift away from the buttons they pressed. Outside: x is 2100/1920, about 1.09,
// and y is -40/1080, below zero. Focus loss: finger 7 gets no lift event at all, and finger 8
// lifts over the pause button after focus has returned, yet that must not pause the game.
INSTANTIATE_TEST_SUITE_P(
    Fingers, Lifts,
    testing::Values(Lift{"SlidOffTheButtonsAndLifted",
                         {finger(SDL_FINGERMOTION, 1300, 900, 7), finger(SDL_FINGERUP, 1300, 900, 7),
                          finger(SDL_FINGERUP, 1500, 90, 8)}},
                    Lift{"LiftedOutsideTheWindow",
                         {finger(SDL_FINGERUP, 2100, 900, 7), finger(SDL_FINGERUP, 1820, -40, 8)}},
                    Lift{"CancelledByAFocusLoss",
                         {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          finger(SDL_FINGERUP, 1820, 90, 8)}}),
    [](const auto& p) { return std::string(p.param.name); });

// The value is the share of the span left of the pointer: (700 - 660) / 600 is 0.067 and (1110 -
// 660) / 600 is 0.75.
TEST_F(Walk, ASliderFollowsTheDrag) {
    // The slider spans canvas x 660 to 1260 at y 200.
    send(mouse(SDL_MOUSEBUTTONDOWN, 700, 200));
    fx.frames(1);
    auto& clicker = fx.script<test::Clicker>("/Counter");
    EXPECT_NEAR(clicker.volume, 40.0f / 600, 0.01f);
    send(mouse(SDL_MOUSEMOTION, 1110, 200));
    fx.frames(1);
    EXPECT_NEAR(clicker.volume, 0.75f, 0.01f);
    // Past the right end at 1260 and 20 pixels off the line: the drag keeps hold of the slider,
    // and the value stops at 1.
    send(mouse(SDL_MOUSEMOTION, 1500, 220));
    send(mouse(SDL_MOUSEBUTTONUP, 1500, 220));
    fx.frames(1);
    EXPECT_FLOAT_EQ(clicker.volume, 1.0f);
}

// Pausing slows time to 0.001 and does not set it to 0, so code that asks whether the game is
// paused cannot compare with zero.
TEST_F(Walk, ThePauseButtonStopsTimeAtAThousandth) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 1820, 90));
    send(mouse(SDL_MOUSEBUTTONUP, 1820, 90));
    fx.frames(1);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 0.001);
    EXPECT_TRUE(fx.object("/Canvas/Pause_Panel").activeSelf());
}

struct MoveKey {
    SDL_Scancode code;
    // 1 for right and -1 for left. Multiplying the distance by it makes the expected walk +1.0
    // both ways, and the hero's horizontal scale must equal it exactly.
    float direction;
};

class MoveKeys : public Walk, public testing::WithParamInterface<MoveKey> {};

// Half a second at 2 units a second gives the distance of 1.
TEST_P(MoveKeys, HoldTheirMoveButtonUntilReleased) {
    float start = heroX();
    send(key(SDL_KEYDOWN, GetParam().code));
    fx.frames(30);
    EXPECT_NEAR((heroX() - start) * GetParam().direction, 1.0f, 0.1f);
    EXPECT_EQ(heroFacing(), GetParam().direction);
    send(key(SDL_KEYUP, GetParam().code));
    fx.frames(1);
    float stopped = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), stopped);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveKeys,
                         testing::Values(MoveKey{SDL_SCANCODE_RIGHT, 1}, MoveKey{SDL_SCANCODE_D, 1},
                                         MoveKey{SDL_SCANCODE_LEFT, -1}, MoveKey{SDL_SCANCODE_A, -1}));

TEST_F(Walk, TwoKeysOnOneButtonAreOneFinger) {
    send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    send(key(SDL_KEYDOWN, SDL_SCANCODE_D));
    // D is still down, so the button must stay held; it is let go with the last of its keys.
    send(key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    fx.frames(10);
    float x = heroX();
    fx.frames(10);
    EXPECT_GT(heroX(), x);
    send(key(SDL_KEYUP, SDL_SCANCODE_D));
    fx.frames(1);
    x = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), x);
}

// The run button toggles, so a repeat taken for a second press would put the pace back to 1 and
// show up in the final check.
TEST_F(Walk, KeyRepeatsDoNotPressAgain) {
    SDL_Event repeat = key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    send(key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    repeat.key.repeat = 1;
    send(repeat);
    send(key(SDL_KEYUP, SDL_SCANCODE_LSHIFT));
    fx.frames(1);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 2);
}

// Either shift key works the same button: the left one switches to pace 2, the right one back to
// 1.
TEST_F(Walk, ShiftPressesTheRunButton) {
    tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 2);
    tap(SDL_SCANCODE_RSHIFT);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 1);
}

// The picture name given in the scene goes in, and the one to draw comes out. Only a name with an
// off state on the control that sets the pace is swapped: ui/run_off becomes ui/run_on at pace 2,
// and other names come back unchanged.
TEST_F(Walk, TheRunButtonShowsItsOnPictureWhileTheHeroRuns) {
    const GameObject& run = fx.object("/Canvas/RunButton");
    EXPECT_EQ(statePicture(run, "ui/run_off"), "ui/run_off");
    tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(statePicture(run, "ui/run_off"), "ui/run_on");
    EXPECT_EQ(statePicture(run, "ui/run"), "ui/run") << "a picture without a state";
    EXPECT_EQ(statePicture(fx.object("/Canvas/RightButton"), "ui/light_off"), "ui/light_off")
        << "a control that drives no pace";
    tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(statePicture(run, "ui/run_off"), "ui/run_off");
}

// No frame runs in this test, so the hover mark has to follow from the events alone.
TEST_F(Walk, TheMouseHoversTheControlUnderItUntilAButtonIsHeldOrItLeaves) {
    EXPECT_EQ(input.marks().hovered, nullptr);
    send(mouse(SDL_MOUSEMOTION, 1700, 640));
    EXPECT_EQ(input.marks().hovered, &fx.object("/Canvas/RunButton"));
    send(mouse(SDL_MOUSEMOTION, 500, 300));
    EXPECT_EQ(input.marks().hovered, nullptr) << "no control there";
    send(mouse(SDL_MOUSEMOTION, 1700, 900));
    send(mouse(SDL_MOUSEBUTTONDOWN, 1700, 900));
    EXPECT_EQ(input.marks().hovered, nullptr) << "held, not hovered";
    // Letting go brings the hover back at once, with no new motion event needed.
    send(mouse(SDL_MOUSEBUTTONUP, 1700, 900));
    EXPECT_EQ(input.marks().hovered, &fx.object("/Canvas/RightButton"));
    // A touch's mouse copy hovers nothing.
    send(mouse(SDL_MOUSEMOTION, 1700, 640, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.marks().hovered, &fx.object("/Canvas/RightButton"));
    send(window(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(input.marks().hovered, nullptr);
}

// The same key does both jobs: with no panel open it pauses, and with the pause panel open it
// closes the panel and sets time back to 1.
TEST_F(Walk, EscPausesAndThenPressesTheOpenPanelsBackButton) {
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 0.001);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 1.0);
    EXPECT_FALSE(fx.object("/Canvas/Pause_Panel").activeSelf());
}

TEST_F(Walk, EnterPressesTheDefaultButtonThenTheFocusedOne) {
    // Nothing has the focus yet, so Enter goes to the default button, which records a 1.
    tap(SDL_SCANCODE_RETURN);
    auto& clicker = fx.script<test::Clicker>("/Counter");
    EXPECT_EQ(clicker.clicks, std::vector<int>{1});

    std::vector<std::string> focused;
    for (int i = 0; i < 5; ++i) {
        send(key(SDL_KEYDOWN, SDL_SCANCODE_TAB));
        // The dash stands for no focus, so a missing one shows up as a readable mismatch and not
        // as a null dereference.
        focused.push_back(input.marks().focused ? input.marks().focused->name() : "-");
    }
    // Touchable buttons that show, in drawing order; the locked one is skipped.
    EXPECT_EQ(focused,
              (std::vector<std::string>{"RunButton", "PauseButton", "OkButton", "OtherButton", "RunButton"}));
    // The five Tabs wrapped round to RunButton. Shift+Tab wraps back to OtherButton and Up moves
    // on to OkButton. Down then returns to OtherButton, so Space records a 2.
    send(key(SDL_KEYDOWN, SDL_SCANCODE_TAB, KMOD_LSHIFT));
    send(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    EXPECT_EQ(input.marks().focused->name(), "OkButton");
    send(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN));
    tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(clicker.clicks, (std::vector<int>{1, 2}));
}

TEST_F(Walk, ALockedButtonTakesNoClickFromTheMouse) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 960, 740));
    send(mouse(SDL_MOUSEBUTTONUP, 960, 740));
    fx.frames(1);
    EXPECT_TRUE(fx.script<test::Clicker>("/Counter").clicks.empty());
}

// Focus, Enter and Esc must agree on what is in reach, or a key could press a button the player
// cannot see.
TEST_F(Walk, AnOpenPanelHidesTheButtonsUnderItFromTheFocusEnterAndEsc) {
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(fx.object("/Canvas/Pause_Panel").activeSelf());
    std::vector<std::string> focusable;
    for (GameObject* b : input.focusableButtons())
        focusable.push_back(b->name());
    // OK and Other lie under the panel; the run and pause buttons beside it stay in reach.
    EXPECT_EQ(focusable, (std::vector<std::string>{"RunButton", "PauseButton", "Resume"}));
    // Enter presses neither covered button: a panel without a default of its own takes its close.
    tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(fx.script<test::Clicker>("/Counter").clicks.empty());
    EXPECT_FALSE(fx.object("/Canvas/Pause_Panel").activeSelf());
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 1.0);
}

TEST_F(Walk, AClickOrATouchDropsTheKeyboardFocus) {
    auto& clicker = fx.script<test::Clicker>("/Counter");
    // Runs once with the mouse and once with a finger. The second round counts its Tabs from no
    // focus again, so it also depends on the first having cleared it.
    for (const SDL_Event& touch : {mouse(SDL_MOUSEBUTTONDOWN, 100, 100), finger(SDL_FINGERDOWN, 100, 100)}) {
        for (int i = 0; i < 4; ++i) // onto OtherButton
            send(key(SDL_KEYDOWN, SDL_SCANCODE_TAB));
        ASSERT_EQ(input.marks().focused->name(), "OtherButton");
        send(touch);
        send(touch.type == SDL_MOUSEBUTTONDOWN ? mouse(SDL_MOUSEBUTTONUP, 100, 100)
                                               : finger(SDL_FINGERUP, 100, 100));
        EXPECT_EQ(input.marks().focused, nullptr);
    }
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicker.clicks, std::vector<int>{1}); // the default button, not the one focused before
}

// The toggle is a request that reading clears: the first call after F11 returns true and the next
// one false.
TEST_F(Walk, F11AndAltEnterToggleFullscreenWithoutPressingAButton) {
    EXPECT_FALSE(input.takeFullscreenToggle());
    tap(SDL_SCANCODE_F11);
    EXPECT_TRUE(input.takeFullscreenToggle());
    EXPECT_FALSE(input.takeFullscreenToggle());
    // With Alt held, Enter must not reach the default button as well; the empty click list at the
    // end shows that it did not.
    send(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT));
    send(key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT));
    fx.frames(1);
    EXPECT_TRUE(input.takeFullscreenToggle());
    EXPECT_TRUE(fx.script<test::Clicker>("/Counter").clicks.empty());
}

// Synthetic controller events, as SDL sends them for a pad (no device is opened).
constexpr SDL_JoystickID kPad = 3;

// Events carry the same pad id throughout, so the removal event further down can be matched to the
// pad whose stick is held.
SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = kPad;
    e.cbutton.button = Uint8(button);
    return e;
}

// SDL's axis values run from -32768 to 32767, with 0 at rest; for the left stick's X axis,
// negative is left.
SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    return e;
}

struct PadWalk {
    const char* name;
    // The event that starts the walk and the one that must end it.
    SDL_Event hold, letGo;
    float direction;
};

class PadWalks : public Walk, public testing::WithParamInterface<PadWalk> {};

TEST_P(PadWalks, WalkWhileHeld) {
    float start = heroX();
    send(GetParam().hold);
    fx.frames(30);
    EXPECT_NEAR((heroX() - start) * GetParam().direction, 1.0f, 0.1f);
    send(GetParam().letGo);
    fx.frames(1);
    float stopped = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), stopped);
}

// StickRight lets go at 2000 and not at 0, as a real stick seldom rests exactly in the middle.
INSTANTIATE_TEST_SUITE_P(
    Controller, PadWalks,
    testing::Values(PadWalk{"StickRight", padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000),
                            padAxis(SDL_CONTROLLER_AXIS_LEFTX, 2000), 1},
                    PadWalk{"StickLeft", padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000),
                            padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0), -1},
                    PadWalk{"DpadRight",
                            padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                            padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 1},
                    PadWalk{"DpadLeft", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                            padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), -1}),
    [](const testing::TestParamInfo<PadWalk>& walk) { return std::string(walk.param.name); });

// Two thresholds keep the hold steady. Pressing takes a value above 14000, and 17000 is enough;
// once pressed, 14000 still holds, while 2000 lets go, as the StickRight case shows. With a single
// line between 14000 and 17000, a trembling stick would press and release over and over.
TEST_F(Walk, AStickNearTheLineDoesNotStutterAndAnUnpluggedPadLetsGo) {
    float start = heroX();
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 17000));
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 14000)); // below the press point, above the let-go point
    fx.frames(30);
    EXPECT_NEAR(heroX() - start, 1.0f, 0.1f);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = kPad;
    // The stick was last reported at 14000 and no centring event follows, so the removal itself
    // has to end the hold.
    send(removed);
    fx.frames(1);
    float stopped = heroX();
    fx.frames(10);
    EXPECT_FLOAT_EQ(heroX(), stopped);
    EXPECT_TRUE(input.marks().pressed.empty());
}

TEST_F(Walk, ThePadRunsPressesPausesAndMovesTheFocus) {
    // Both events come before the frame, like the keyboard tap of the fixture.
    auto padTap = [&](SDL_GameControllerButton b) {
        send(padButton(SDL_CONTROLLERBUTTONDOWN, b));
        send(padButton(SDL_CONTROLLERBUTTONUP, b));
        fx.frames(1);
    };
    padTap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 2);
    // The trigger is an axis, yet it works as a button: full travel and back to 0 is one press,
    // which returns the pace to 1.
    send(padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    send(padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0));
    fx.frames(1);
    EXPECT_EQ(fx.script<Walker>("/Hero").RunningNumber, 1);

    auto& clicker = fx.script<test::Clicker>("/Counter");
    padTap(SDL_CONTROLLER_BUTTON_A); // the default button
    // With no focus yet, down starts at RunButton. The first up wraps to OtherButton and the
    // second reaches OkButton, whose click records a 1 just as the default press did.
    padTap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(input.marks().focused->name(), "RunButton");
    padTap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    padTap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(input.marks().focused->name(), "OkButton");
    padTap(SDL_CONTROLLER_BUTTON_A); // the focused one
    EXPECT_EQ(clicker.clicks, (std::vector<int>{1, 1}));

    padTap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 0.001);
    padTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 1.0);
    padTap(SDL_CONTROLLER_BUTTON_B); // with nothing open, east pauses as Start and Esc do
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 0.001);
    padTap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_DOUBLE_EQ(fx.game.timeScale(), 1.0);
}

// Uses its own game with a store on disk, because the commit is checked by opening the same file a
// second time.
TEST(WindowFocus, LosingFocusCommitsTheStoreLetsGoOfHeldKeysAndTellsTheScripts) {
    auto file = test::tempPath("focus.db");
    std::filesystem::remove(file);
    {
        FixtureGame fx(FixtureScene::Walk, file.string());
        InputRouter input(fx.game);
        fx.game.store().setInt("LevelSave", 7);
        input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), kWidth, kHeight);
        fx.frames(5);

        auto& seen = fx.script<test::FocusProbe>("/Clock").seen;
        // The probe may have noted focus changes already, so only entries added from here on are
        // compared.
        std::size_t before = seen.size();
        input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST), kWidth, kHeight);
        EXPECT_FALSE(fx.game.store().pending());
        {
            // A second store on the file sees what has been committed, not what the game's own
            // store still holds in memory.
            Store other(file);
            EXPECT_EQ(other.getInt("LevelSave"), 7);
        }
        fx.frames(1);
        float x = fx.object("/Hero").transform().position().x;
        // The right key never got its release event, so standing still here means the focus loss
        // let go of it.
        fx.frames(10);
        EXPECT_FLOAT_EQ(fx.object("/Hero").transform().position().x, x);

        input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED), kWidth, kHeight);
        fx.frames(1);
        // An assertion and not an expectation, as the next two lines index these entries: first
        // false for the loss, then true for the gain.
        ASSERT_EQ(seen.size(), before + 2);
        EXPECT_FALSE(seen[before]);
        EXPECT_TRUE(seen[before + 1]);
    }
    // The block above has ended, so the game and its store are destroyed before their file is
    // removed.
    std::filesystem::remove(file);
}

TEST(WindowClose, ClosingTheWindowQuitsTheGameAndCommitsTheStore) {
    auto file = test::tempPath("close.db");
    std::filesystem::remove(file);
    {
        FixtureGame fx(FixtureScene::Walk, file.string());
        InputRouter input(fx.game);
        fx.game.store().setString("Target_Help", "well");
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // No frame runs after this, so the quit event alone has to set both flags and commit the
        // store.
        input.handle(quit, kWidth, kHeight);
        EXPECT_TRUE(input.closeRequested());
        EXPECT_TRUE(fx.game.quitRequested());
        // Opened while the game is still alive, so the value cannot have been written merely by
        // the game's destruction.
        Store other(file);
        EXPECT_EQ(other.getString("Target_Help"), "well");
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace umbra::sdl
