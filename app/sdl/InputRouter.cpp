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
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            pointerMove(std::nullopt, {float(e.motion.x), float(e.motion.y)});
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
        keyUp(e.key);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            loseFocus();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            game_.setFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            quit();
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
    GameObject* found = nullptr;
    for (const auto& o : game_.objects())
        if (o->tag() == tag && showing(*o) && UiSystem::handlerOf(o.get()) == o.get()) found = o.get();
    return found;
}

GameObject* InputRouter::focusedButton() const {
    auto f = focus_.lock();
    return f && touchableButton(*f) ? f.get() : nullptr;
}

void InputRouter::moveFocus(int step) {
    std::vector<GameObject*> buttons;
    for (const auto& o : game_.objects())
        if (touchableButton(*o)) buttons.push_back(o.get());
    if (buttons.empty()) {
        focus_.reset();
        return;
    }
    auto it = std::find(buttons.begin(), buttons.end(), focusedButton());
    std::ptrdiff_t n = std::ptrdiff_t(buttons.size());
    std::ptrdiff_t i = it == buttons.end() ? (step > 0 ? 0 : n - 1) : ((it - buttons.begin()) + step + n) % n;
    focus_ = buttons[std::size_t(i)]->weak_from_this();
}

void InputRouter::keyDown(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    switch (k.keysym.scancode) {
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
        press(k.keysym.scancode, tagged(tags::kMoveRight));
        break;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
        press(k.keysym.scancode, tagged(tags::kMoveLeft));
        break;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        press(k.keysym.scancode, tagged(tags::kRun));
        break;
    case SDL_SCANCODE_ESCAPE: {
        GameObject* back = tagged(tags::kBack);
        press(k.keysym.scancode, back ? back : tagged(tags::kPause));
        break;
    }
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE: {
        GameObject* focused = focusedButton();
        press(k.keysym.scancode, focused ? focused : tagged(tags::kDefaultButton));
        break;
    }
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

void InputRouter::keyUp(const SDL_KeyboardEvent& k) {
    release(k.keysym.scancode, true);
}

void InputRouter::press(SDL_Scancode key, GameObject* button) {
    if (!button) return;
    bool alreadyHeld = std::any_of(held_.begin(), held_.end(),
                                   [&](const HeldKey& h) { return h.button.lock().get() == button; });
    held_.push_back({key, button->weak_from_this()});
    // Right arrow and D on one button are one finger on it.
    if (alreadyHeld) return;
    if (auto* t = button->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerDown);
}

void InputRouter::release(SDL_Scancode key, bool click) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.key == key; });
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
        release(held_.front().key, false);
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
    return m;
}

} // namespace umbra::sdl
