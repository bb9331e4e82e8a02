#include "engine/ui/UiSystem.h"

#include "engine/core/Game.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <cmath>

namespace umbra {

namespace {

const Canvas* canvasOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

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

void UiSystem::pointerDown(Vec2 at) {
    queue_.push_back({Kind::Down, at});
}
void UiSystem::pointerMove(Vec2 at) {
    queue_.push_back({Kind::Move, at});
}
void UiSystem::pointerUp(Vec2 at) {
    queue_.push_back({Kind::Up, at});
}

void UiSystem::dispatch() {
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Down:
            down(e.at);
            break;
        case Kind::Move:
            move(e.at);
            break;
        case Kind::Up:
            up(e.at);
            break;
        }
    }
}

void UiSystem::down(Vec2 at) {
    last_ = at;
    dragging_ = false;
    GameObject* h = handlerAt(at);
    if (!h) {
        pressed_.reset();
        return;
    }
    pressed_ = h->weak_from_this();
    if (auto* t = h->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerDown);
    setSliderFrom(*h, at);
    forPointerScripts(*h, [&](Script& s) { s.onPointerDown({at, {}}); });
}

void UiSystem::move(Vec2 at) {
    Vec2 delta = at - last_;
    last_ = at;
    if (!pressed_) return;
    auto h = pressed_->lock();
    if (!h) return;
    if (!dragging_) {
        dragging_ = true;
        forPointerScripts(*h, [&](Script& s) { s.onBeginDrag({at, delta}); });
    }
    setSliderFrom(*h, at);
    forPointerScripts(*h, [&](Script& s) { s.onDrag({at, delta}); });
}

void UiSystem::up(Vec2 at) {
    last_ = at;
    if (!pressed_) return;
    auto h = pressed_->lock();
    pressed_.reset();
    if (!h) return;
    if (auto* t = h->getComponent<EventTrigger>(); t && t->enabled()) fireAll(t->pointerUp);
    forPointerScripts(*h, [&](Script& s) { s.onPointerUp({at, {}}); });
    if (dragging_) forPointerScripts(*h, [&](Script& s) { s.onEndDrag({at, {}}); });
    dragging_ = false;
    if (auto* b = h->getComponent<Button>();
        b && b->enabled() && b->interactable && handlerAt(at) == h.get() && h->activeInHierarchy())
        fireAll(b->onClick);
}

} // namespace umbra
