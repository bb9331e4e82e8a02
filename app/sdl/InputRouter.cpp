#include "app/sdl/InputRouter.h"

#include "app/sdl/ShortcutTags.h"
#include "engine/core/Game.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace umbra::sdl {

namespace {

bool showing(const GameObject& o) {
    return !o.destroyed() && o.activeInHierarchy();
}

bool onEnabledCanvas(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c->enabled();
    return false;
}

bool touchableButton(const GameObject& o) {
    auto* b = o.getComponent<Button>();
    return b && b->enabled() && b->interactable && showing(o) && onEnabledCanvas(o);
}

// Whether the element or a child that shows draws anything a player can see: a button made of an
// invisible hit area is no place for the focus.
bool drawsSomething(const GameObject& o) {
    constexpr float kFaint = 0.02f;
    if (auto* i = o.getComponent<Image>(); i && i->enabled() && i->color.a > kFaint) return true;
    if (auto* t = o.getComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > kFaint)
        return true;
    return std::any_of(o.children().begin(), o.children().end(),
                       [](const GameObject* c) { return showing(*c) && drawsSomething(*c); });
}

int sortingOrderOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c->sortingOrder;
    return 0;
}

// The objects that pass `keep`, bottom first as the renderer draws them: by their canvas's sorting
// order, then in scene order.
template <class Keep> std::vector<GameObject*> inDrawingOrder(const Game& game, Keep keep) {
    std::vector<GameObject*> found;
    for (const auto& o : game.objects())
        if (keep(*o)) found.push_back(o.get());
    std::stable_sort(found.begin(), found.end(), [](const GameObject* a, const GameObject* b) {
        return sortingOrderOf(*a) < sortingOrderOf(*b);
    });
    return found;
}

// Keys and controllers share the held-button bookkeeping; a key is a control of no device.
constexpr SDL_JoystickID kKeyboard = -1;
// The controllers' own directions, beside SDL's button numbers.
enum PadCode { kStickRight = 100, kStickLeft, kTriggerLeft, kTriggerRight };
// How far a stick or trigger goes before it presses (of 32767), and back before it lets go.
constexpr int kPressAt = 16000, kLetGoAt = 11000;

} // namespace

void InputRouter::handle(const SDL_Event& e, float windowWidth, float windowHeight) {
    mapping_ = CanvasMapping::fit(pointerReference(game_), windowWidth, windowHeight);
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events as well; their mouse copies would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            pointerDown(std::nullopt, {float(e.button.x), float(e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            mouse_ = Vec2{float(e.motion.x), float(e.motion.y)};
            pointerMove(std::nullopt, *mouse_);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            pointerUp(std::nullopt, {float(e.button.x), float(e.button.y)});
        break;
    case SDL_FINGERDOWN:
        pointerDown(e.tfinger.fingerId, {e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
        break;
    case SDL_FINGERMOTION:
        pointerMove(e.tfinger.fingerId, {e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
        break;
    case SDL_FINGERUP:
        // A finger lifted outside the window still lifts here, off every button.
        pointerUp(e.tfinger.fingerId, {e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
        break;
    case SDL_KEYDOWN:
        keyDown(e.key);
        break;
    case SDL_KEYUP:
        release({kKeyboard, e.key.keysym.scancode}, true);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        controllerButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        controllerAxis(e.caxis);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        controllerAdded(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        controllerRemoved(e.cdevice.which);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            loseFocus();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            game_.setFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            quit();
        else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            mouse_.reset();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        loseFocus();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        game_.setFocus(true);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quit();
        break;
    default:
        break;
    }
}

std::vector<InputRouter::Pointer>::iterator InputRouter::pointerOf(Source source) {
    return std::find_if(pointers_.begin(), pointers_.end(),
                        [&](const Pointer& p) { return p.source == source; });
}

void InputRouter::pointerDown(Source source, Vec2 screen) {
    // A player who touches the screen is done with the keyboard's focus: a later Enter presses the
    // screen's default button, not one picked long ago.
    focus_.reset();
    if (pointerOf(source) != pointers_.end()) return;
    // The smallest id no pointer holds: SDL's finger ids can be any number, the engine's stay small.
    int id = 0;
    while (std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; }))
        ++id;
    Vec2 at = mapping_.toCanvas(screen.x, screen.y);
    GameObject* target = game_.ui().handlerAt(at);
    pointers_.push_back({source, id, target ? target->weak_from_this() : std::weak_ptr<GameObject>()});
    game_.ui().pointerDown(at, id);
}

void InputRouter::pointerMove(Source source, Vec2 screen) {
    auto p = pointerOf(source);
    if (p != pointers_.end()) game_.ui().pointerMove(mapping_.toCanvas(screen.x, screen.y), p->id);
}

void InputRouter::pointerUp(Source source, Vec2 screen) {
    auto p = pointerOf(source);
    if (p == pointers_.end()) return;
    game_.ui().pointerUp(mapping_.toCanvas(screen.x, screen.y), p->id);
    pointers_.erase(p);
}

GameObject* InputRouter::tagged(std::string_view tag) const {
    auto found = inDrawingOrder(
        game_, [&](GameObject& o) { return o.tag() == tag && showing(o) && UiSystem::handlerOf(&o) == &o; });
    return found.empty() ? nullptr : found.back();
}

std::vector<GameObject*> InputRouter::pressableWithTag(std::string_view tag) const {
    return inDrawingOrder(game_, [&](GameObject& o) {
        return o.tag() == tag && touchableButton(o) && game_.ui().handlerAt(UiSystem::centre(o)) == &o;
    });
}

GameObject* InputRouter::pressableTagged(std::string_view tag) const {
    auto found = pressableWithTag(tag);
    return found.empty() ? nullptr : found.back();
}

std::vector<GameObject*> InputRouter::focusableButtons() const {
    return inDrawingOrder(game_, [&](const GameObject& o) { return focusable(o); });
}

bool InputRouter::focusable(const GameObject& o) const {
    return touchableButton(o) && drawsSomething(o) && game_.ui().handlerAt(UiSystem::centre(o)) == &o;
}

GameObject* InputRouter::focusedButton() const {
    auto f = focus_.lock();
    return f && focusable(*f) ? f.get() : nullptr;
}

void InputRouter::moveFocus(int step) {
    std::vector<GameObject*> buttons = focusableButtons();
    if (buttons.empty()) {
        focus_.reset();
        return;
    }
    auto it = std::find(buttons.begin(), buttons.end(), focusedButton());
    std::ptrdiff_t n = std::ptrdiff_t(buttons.size());
    std::ptrdiff_t i = it == buttons.end() ? (step > 0 ? 0 : n - 1) : ((it - buttons.begin()) + step + n) % n;
    focus_ = buttons[std::size_t(i)]->weak_from_this();
}

GameObject* InputRouter::closeOrPause() const {
    // The topmost open panel's close button is the one a player can reach; one under another panel
    // waits until that panel closes. Only with none open does the game pause, and only where the
    // pause button itself can be pressed (not under a panel that has no close button of its own).
    if (GameObject* back = pressableTagged(tags::kBack)) return back;
    return pressableTagged(tags::kPause);
}

GameObject* InputRouter::confirm() const {
    if (GameObject* focused = focusedButton()) return focused;
    auto defaults = pressableWithTag(tags::kDefaultButton);
    if (defaults.empty()) {
        // A dialog without a default of its own (a question whose only safe answer is no, the pause
        // panel) takes its close button.
        return pressableTagged(tags::kBack);
    }
    // The topmost panel's default; of several beside each other, the first the scene lists, so
    // that a menu offers Continue before New game and New game when Continue is hidden.
    const GameObject* panel = defaults.back()->parent();
    return *std::find_if(defaults.begin(), defaults.end(),
                         [&](const GameObject* d) { return d->parent() == panel; });
}

void InputRouter::keyDown(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    const Control control{kKeyboard, k.keysym.scancode};
    switch (k.keysym.scancode) {
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
        press(control, tagged(tags::kMoveRight));
        break;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
        press(control, tagged(tags::kMoveLeft));
        break;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        press(control, tagged(tags::kRun));
        break;
    case SDL_SCANCODE_ESCAPE:
        press(control, closeOrPause());
        break;
    case SDL_SCANCODE_F11:
        fullscreenToggle_ = true;
        break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        if (k.keysym.mod & KMOD_ALT) {
            fullscreenToggle_ = true;
            break;
        }
        press(control, confirm());
        break;
    case SDL_SCANCODE_SPACE:
        press(control, confirm());
        break;
    case SDL_SCANCODE_TAB:
        moveFocus((k.keysym.mod & KMOD_SHIFT) ? -1 : 1);
        break;
    case SDL_SCANCODE_DOWN:
        moveFocus(1);
        break;
    case SDL_SCANCODE_UP:
        moveFocus(-1);
        break;
    default:
        break;
    }
}

void InputRouter::controllerButton(const SDL_ControllerButtonEvent& b, bool down) {
    const Control control{b.which, b.button};
    if (!down) {
        release(control, true);
        return;
    }
    switch (b.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: {
        // Walks where the screen has walk buttons; in a menu it moves the focus like up and down.
        const bool right = b.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        if (GameObject* walk = tagged(right ? tags::kMoveRight : tags::kMoveLeft))
            press(control, walk);
        else
            moveFocus(right ? 1 : -1);
        break;
    }
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        moveFocus(1);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        moveFocus(-1);
        break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        press(control, tagged(tags::kRun));
        break;
    case SDL_CONTROLLER_BUTTON_A:
        press(control, confirm());
        break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        // Start pauses, and on the pause panel resumes: both are Esc.
        press(control, closeOrPause());
        break;
    default:
        break;
    }
}

void InputRouter::controllerAxis(const SDL_ControllerAxisEvent& a) {
    auto held = [&](int code) {
        return std::any_of(held_.begin(), held_.end(), [&](const HeldKey& h) {
            return h.control == Control{a.which, code};
        });
    };
    // Past kPressAt presses, back under kLetGoAt lets go: a stick resting near the line does not
    // stutter.
    auto beyond = [&](int code, int value) { return value >= (held(code) ? kLetGoAt : kPressAt); };
    switch (a.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        holdWhile({a.which, kStickRight}, beyond(kStickRight, a.value), tagged(tags::kMoveRight));
        holdWhile({a.which, kStickLeft}, beyond(kStickLeft, -int(a.value)), tagged(tags::kMoveLeft));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        holdWhile({a.which, kTriggerLeft}, beyond(kTriggerLeft, a.value), tagged(tags::kRun));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        holdWhile({a.which, kTriggerRight}, beyond(kTriggerRight, a.value), tagged(tags::kRun));
        break;
    default:
        break;
    }
}

void InputRouter::holdWhile(Control control, bool held, GameObject* button) {
    bool holding =
        std::any_of(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.control == control; });
    if (held && !holding)
        press(control, button);
    else if (!held && holding)
        release(control, true);
}

void InputRouter::controllerAdded(int deviceIndex) {
    // Controllers come and go while the game runs; SDL reports those present at start the same way.
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    controllers_[id].reset(c);
}

void InputRouter::controllerRemoved(SDL_JoystickID device) {
    // What the controller held lets go, tapping nothing.
    std::vector<Control> gone;
    for (const HeldKey& h : held_)
        if (h.control.device == device) gone.push_back(h.control);
    for (const Control& c : gone)
        release(c, false);
    controllers_.erase(device);
}

void InputRouter::press(Control control, GameObject* button) {
    if (!button) return;
    bool alreadyHeld = std::any_of(held_.begin(), held_.end(),
                                   [&](const HeldKey& h) { return h.button.lock().get() == button; });
    held_.push_back({control, button->weak_from_this()});
    // Right arrow and D on one button are one finger on it.
    if (alreadyHeld) return;
    if (auto* t = button->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerDown);
}

void InputRouter::release(Control control, bool click) {
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.control == control; });
    if (it == held_.end()) return;
    auto button = it->button.lock();
    held_.erase(it);
    if (!button || button->destroyed()) return;
    if (std::any_of(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.button.lock() == button; }))
        return;
    // As a lifted finger: the pointer-up bindings fire even if the button was hidden meanwhile, the
    // click only on a touchable button that is still showing.
    if (auto* t = button->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerUp);
    if (click && touchableButton(*button)) fireAll(button->getComponent<Button>()->onClick);
}

void InputRouter::loseFocus() {
    // Keys and fingers let go while the window is away: nothing goes on walking by itself.
    while (!held_.empty())
        release(held_.front().control, false);
    // The fingers' lifts may never come (or come to another window): every pointer lets go, tapping
    // nothing.
    game_.ui().cancelAll();
    pointers_.clear();
    game_.setFocus(false);
}

void InputRouter::quit() {
    close_ = true;
    game_.quit();
}

InputMarks InputRouter::marks() const {
    InputMarks m;
    for (const Pointer& p : pointers_)
        if (auto t = p.target.lock()) m.pressed.push_back(t.get());
    for (const auto& h : held_)
        if (auto b = h.button.lock()) m.pressed.push_back(b.get());
    m.focused = focusedButton();
    // A mouse that is over a control, with nothing held, shows where a click would go.
    if (mouse_ && pointers_.empty())
        m.hovered = game_.ui().handlerAt(mapping_.toCanvas(mouse_->x, mouse_->y));
    return m;
}

} // namespace umbra::sdl
