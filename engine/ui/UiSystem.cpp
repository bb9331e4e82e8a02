/*
 * Routes queued pointer events to the interface element each pointer pressed. A press finds the
 * topmost element under the point, climbs to the nearest object that handles input, and records it
 * in pressed_. Later moves and the lift go to that recorded object, wherever the pointer is by
 * then. Elements are held weakly, so one destroyed during a press just stops receiving events.
 * Callbacks run inside dispatch(), after the queue has been taken.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Game.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace umbra {

namespace {

const Canvas* canvasOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

// Wider than handles(): an enabled Image or Text marked raycastTarget takes the touch even if
// nothing handles it, and so blocks the elements beneath it.
bool takesTouches(const GameObject& o) {
    if (o.getComponent<Button>() || o.getComponent<Slider>() || o.getComponent<EventTrigger>()) return true;
    if (auto* i = o.getComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
    if (auto* t = o.getComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->takesPointer()) return true;
    return false;
}

bool handles(const GameObject& o) {
    if (o.getComponent<Button>() || o.getComponent<Slider>() || o.getComponent<EventTrigger>()) return true;
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->takesPointer()) return true;
    return false;
}

// The position is taken as the rectangle's centre, rotation is ignored and the edges count as
// inside. The absolute value keeps mirrored elements touchable: width 100 at scale -2, centred on
// x 50, covers -50 to 150.
bool contains(const GameObject& o, Vec2 p) {
    Vec3 c = o.transform().position();
    Vec3 s = o.transform().lossyScale();
    Vec2 size = o.transform().size();
    float hw = std::abs(size.x * s.x) / 2, hh = std::abs(size.y * s.y) / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

template <class F> void forPointerScripts(GameObject& o, F&& f) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<Script*>(c.get());
            s && s->takesPointer() && s->started() && s->isActiveAndEnabled())
            f(*s);
}

// Maps the point's place along the width to the slider's range. For a width of 200 centred on 300,
// x 250 gives t = 0.25, which is 2.5 on a range of 0 to 10. Points past either end give the end
// value, and a zero width gives minValue.
void setSliderFrom(GameObject& o, Vec2 at) {
    auto* s = o.getComponent<Slider>();
    if (!s || !s->enabled()) return;
    Vec3 c = o.transform().position();
    float w = std::abs(o.transform().size().x * o.transform().lossyScale().x);
    float t = w > 0 ? (at.x - (c.x - w / 2)) / w : 0;
    s->setValue(s->minValue + std::clamp(t, 0.0f, 1.0f) * (s->maxValue - s->minValue));
}

} // namespace

Vec2 UiSystem::centre(const GameObject& obj) {
    Vec3 p = obj.transform().position();
    return {p.x, p.y};
}

GameObject* UiSystem::hit(Vec2 at) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (const auto& o : game_.objects()) {
        // Inactive objects, and those whose nearest canvas is absent or disabled, can't be hit.
        if (o->destroyed() || !o->activeInHierarchy() || !takesTouches(*o)) continue;
        const Canvas* canvas = canvasOf(*o);
        if (!canvas || !canvas->enabled() || !contains(*o, at)) continue;
        // Later objects draw over earlier ones; a higher sorting order draws over both.
        if (!best || canvas->sortingOrder >= bestOrder) {
            best = o.get();
            bestOrder = canvas->sortingOrder;
        }
    }
    return best;
}

GameObject* UiSystem::handlerOf(GameObject* element) {
    for (GameObject* o = element; o; o = o->parent())
        if (handles(*o)) return o;
    return nullptr;
}

GameObject* UiSystem::handlerAt(Vec2 at) const {
    return handlerOf(hit(at));
}

void UiSystem::pointerDown(Vec2 at, int pointer) {
    queue_.push_back({Kind::Down, at, pointer});
}
void UiSystem::pointerMove(Vec2 at, int pointer) {
    queue_.push_back({Kind::Move, at, pointer});
}
void UiSystem::pointerUp(Vec2 at, int pointer) {
    queue_.push_back({Kind::Up, at, pointer});
}
void UiSystem::cancelAll() {
    queue_.push_back({Kind::CancelAll, {}, 0});
}

void UiSystem::dispatch() {
    // Taken out first, so that events queued by a callback wait for the next dispatch instead of
    // growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Down:
            down(e.pointer, e.at);
            break;
        case Kind::Move:
            move(e.pointer, e.at);
            break;
        case Kind::Up:
            up(e.pointer, e.at, true);
            break;
        case Kind::CancelAll: {
            // A copy, because up() erases from pressed_ on each pass.
            auto held = pressed_;
            for (const Pressed& p : held)
                up(p.pointer, p.last, false);
            break;
        }
        }
    }
}

// The result points into pressed_ and is invalid once an entry is added or erased.
UiSystem::Pressed* UiSystem::pressedBy(int pointer) {
    auto it = std::find_if(pressed_.begin(), pressed_.end(),
                           [&](const Pressed& p) { return p.pointer == pointer; });
    return it == pressed_.end() ? nullptr : &*it;
}

void UiSystem::down(int pointer, Vec2 at) {
    // A pointer that goes down again without an up (a lost lift) simply lets go of what it held.
    std::erase_if(pressed_, [&](const Pressed& p) { return p.pointer == pointer; });
    GameObject* h = handlerAt(at);
    if (!h) return;
    // An element follows one pointer at a time: a second finger on a held button neither presses it
    // again nor, lifting, lets go of the first finger's hold.
    if (std::any_of(pressed_.begin(), pressed_.end(),
                    [&](const Pressed& p) { return p.element.lock().get() == h; }))
        return;
    // Recorded before the callbacks, so pointerHeld() is already true when they run.
    pressed_.push_back({pointer, h->weak_from_this(), at});
    if (auto* t = h->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerDown);
    setSliderFrom(*h, at);
    forPointerScripts(*h, [&](Script& s) { s.onPointerDown({at, {}}); });
}

void UiSystem::move(int pointer, Vec2 at) {
    Pressed* p = pressedBy(pointer);
    if (!p) return;
    Vec2 delta = at - p->last;
    p->last = at;
    auto h = p->element.lock();
    if (!h) return;
    // The first move after a press begins the drag, however short it is; that same move is then
    // also reported as onDrag.
    if (!p->dragging) {
        p->dragging = true;
        forPointerScripts(*h, [&](Script& s) { s.onBeginDrag({at, delta}); });
    }
    setSliderFrom(*h, at);
    forPointerScripts(*h, [&](Script& s) { s.onDrag({at, delta}); });
}

void UiSystem::up(int pointer, Vec2 at, bool tap) {
    Pressed* p = pressedBy(pointer);
    if (!p) return;
    auto h = p->element.lock();
    bool dragging = p->dragging;
    // This invalidates p, which is why the element and drag flag were copied out above. A callback
    // that asks pointerHeld() no longer counts this pointer.
    std::erase_if(pressed_, [&](const Pressed& q) { return q.pointer == pointer; });
    if (!h) return;
    if (auto* t = h->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerUp);
    forPointerScripts(*h, [&](Script& s) { s.onPointerUp({at, {}}); });
    if (dragging) forPointerScripts(*h, [&](Script& s) { s.onEndDrag({at, {}}); });
    // A click needs the lift to land on the handler that was pressed: sliding off a button and
    // lifting does nothing, while sliding off and back still clicks. The test runs after the
    // callbacks above, so one that deactivates the button also prevents its click.
    if (auto* b = h->getComponent<Button>();
        tap && b && b->enabled() && b->interactable && handlerAt(at) == h.get() && h->activeInHierarchy())
        fireAll(b->onClick);
}

} // namespace umbra
