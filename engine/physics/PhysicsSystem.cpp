#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <numbers>
#include <unordered_map>

namespace umbra {

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Boxes thinner than this (in Box2D units) are left out: a box scaled to nothing touches nothing,
// and Box2D cannot take a polygon without area.
constexpr float kMinHalfExtent = 1e-4f;
// Box2D's friction for solid boxes, the same for every pair.
constexpr float kFriction = 0.4f;

struct DestroyBody {
    void operator()(b2Body* b) const { b->GetWorld()->DestroyBody(b); }
};
struct DestroyFixture {
    void operator()(b2Fixture* f) const { f->GetBody()->DestroyFixture(f); }
};
using BodyHandle = std::unique_ptr<b2Body, DestroyBody>;
using FixtureHandle = std::unique_ptr<b2Fixture, DestroyFixture>;

// A collider's box in Box2D units, as its fixture was built.
struct BoxShape {
    Vec2 halfExtents;
    Vec2 centre;
    bool trigger = false;
    friend bool operator==(const BoxShape&, const BoxShape&) = default;
};

BoxShape shapeOf(const BoxCollider2D& c, Vec3 scale, float units) {
    return {{std::abs(c.size.x * scale.x) / 2 / units, std::abs(c.size.y * scale.y) / 2 / units},
            {c.offset.x * scale.x / units, c.offset.y * scale.y / units},
            c.isTrigger};
}

struct Slot {
    BoxCollider2D* collider = nullptr;
    BoxShape built;
    FixtureHandle fixture; // none while the box has no area
};

struct World;

// An object in a world: its Box2D body and the boxes of its colliders.
struct Entry {
    GameObject* object = nullptr;     // valid while the entry exists: removal takes it out first
    std::weak_ptr<GameObject> handle; // for events, which may outlive the entry
    World* world = nullptr;
    Body2D* body = nullptr; // none: a static body for the colliders
    BodyHandle b2;
    std::vector<Slot> slots; // after b2: fixtures go before their body
    // Where the transform and the body last agreed, to tell what scripts moved.
    Vec2 synced;
    float syncedRotation = 0;
    // The body before the step, to tell what the solver moved.
    b2Vec2 before;
    float beforeAngle = 0;
};

struct World {
    std::unique_ptr<b2World> b2;
    float units = 1;                        // transform units per Box2D unit
    std::map<std::uint64_t, Entry> entries; // by object serial; after b2: bodies go before their world
};

World makeWorld(Vec2 gravity, float units) {
    World w;
    w.b2 = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    // Scripts teleport bodies and set velocities every step; a sleeping body would miss both.
    w.b2->SetAllowSleeping(false);
    w.units = units;
    return w;
}

Entry& entryOf(b2Fixture& f) {
    return *reinterpret_cast<Entry*>(f.GetBody()->GetUserData().pointer);
}

bool boxesOverlap(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

// Every box that touches one trigger box, as pairs of objects.
class TouchQuery final : public b2QueryCallback {
public:
    TouchQuery(const b2Fixture& trigger, const Entry& owner, ContactPairs::Touches& out)
        : trigger_(trigger), owner_(owner), out_(out) {}

    bool ReportFixture(b2Fixture* other) override {
        const Entry& e = entryOf(*other);
        if (&e == &owner_ || e.object->destroyed()) return true;
        auto key = ContactPairs::key(owner_.object->serial(), e.object->serial());
        if (out_.count(key) || !boxesOverlap(trigger_, *other)) return true;
        bool ownerFirst = owner_.object->serial() < e.object->serial();
        out_.emplace(key, ownerFirst ? ContactPairs::Touch{owner_.handle, e.handle}
                                     : ContactPairs::Touch{e.handle, owner_.handle});
        return true;
    }

private:
    const b2Fixture& trigger_;
    const Entry& owner_;
    ContactPairs::Touches& out_;
};

b2BodyType toBox2D(BodyType t) {
    switch (t) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_staticBody;
}

const GameObject* canvasOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (o->getComponent<Canvas>()) return o;
    return nullptr;
}

void notify(GameObject& self, GameObject& other, bool enter) {
    // By index: a handler may add components.
    for (std::size_t i = 0; i < self.components().size(); ++i) {
        auto* s = dynamic_cast<Script*>(self.components()[i].get());
        if (!s || !s->started() || !s->isActiveAndEnabled() || self.destroyed()) continue;
        if (enter)
            s->onTriggerEnter(other);
        else
            s->onTriggerExit(other);
    }
}

} // namespace

struct PhysicsSystem::Impl {
    World scene = makeWorld(PhysicsWorld::kDefaultGravity, 1);
    std::map<std::uint64_t, World> canvases;         // by the canvas object's serial
    std::unordered_map<std::uint64_t, Entry*> index; // every world's entries by object serial
    ContactPairs contacts;

    template <class F> void forEachWorld(F&& f) {
        f(scene);
        for (auto& [serial, w] : canvases)
            f(w);
    }

    World& worldFor(const GameObject& obj) {
        const GameObject* canvas = canvasOf(obj);
        if (!canvas) return scene;
        auto it = canvases.find(canvas->serial());
        if (it == canvases.end())
            it = canvases.emplace(canvas->serial(), makeWorld({0, 0}, kCanvasPixelsPerUnit)).first;
        return it->second;
    }

    Entry* find(const GameObject& obj) const {
        auto it = index.find(obj.serial());
        return it == index.end() ? nullptr : it->second;
    }

    // The object's entry, made as a static body where the object stands if it has none yet.
    Entry& entryFor(GameObject& obj) {
        if (Entry* e = find(obj)) return *e;
        World& w = worldFor(obj);
        Entry& e = w.entries[obj.serial()];
        e.object = &obj;
        e.handle = obj.weak_from_this();
        e.world = &w;
        const Transform& t = obj.transform();
        Vec3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x / w.units, p.y / w.units};
        def.angle = t.rotation() / kDegreesPerRadian;
        def.fixedRotation = true;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
        e.b2.reset(w.b2->CreateBody(&def));
        e.synced = {p.x, p.y};
        e.syncedRotation = t.rotation();
        index[obj.serial()] = &e;
        return e;
    }

    void drop(Entry& e) {
        World* w = e.world;
        index.erase(e.object->serial());
        w->entries.erase(e.object->serial());
        if (w == &scene || !w->entries.empty()) return;
        std::erase_if(canvases, [w](const auto& c) { return &c.second == w; });
    }

    void configure(Entry& e) {
        b2Body& b = *e.b2;
        if (!e.body) {
            b.SetType(b2_staticBody);
            return;
        }
        auto type = parseBodyType(e.body->bodyType);
        if (!type)
            log().error(fmt::format(
                "Body2D on {}: bodyType \"{}\" is not static, kinematic or dynamic; using dynamic",
                e.object->path(), e.body->bodyType));
        b.SetType(toBox2D(type.value_or(BodyType::Dynamic)));
        b.SetGravityScale(e.body->gravityScale);
        b.SetFixedRotation(e.body->fixedRotation);
    }

    void build(Entry& e, Slot& s, BoxShape shape) {
        s.fixture.reset();
        s.built = shape;
        if (shape.halfExtents.x < kMinHalfExtent || shape.halfExtents.y < kMinHalfExtent) return;
        b2PolygonShape box;
        box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, {shape.centre.x, shape.centre.y}, 0);
        b2FixtureDef def;
        def.shape = &box;
        def.isSensor = shape.trigger;
        def.density = shape.trigger ? 0.0f : 1.0f;
        def.friction = kFriction;
        // Trigger overlaps are found after the step (see gatherTouches); the solver needs no contacts
        // for them.
        if (shape.trigger) def.filter.maskBits = 0;
        s.fixture.reset(e.b2->CreateFixture(&def));
    }

    // Brings the bodies to what their transforms say (position, rotation, scale, box fields), and
    // remembers where each body stands, to tell afterwards what the solver moved.
    void push(World& w) {
        for (auto& [serial, e] : w.entries) {
            const Transform& t = e.object->transform();
            Vec3 scale = t.lossyScale();
            for (Slot& s : e.slots)
                if (BoxShape shape = shapeOf(*s.collider, scale, w.units); !(shape == s.built))
                    build(e, s, shape);
            Vec3 p = t.position();
            float r = t.rotation();
            if (p.x != e.synced.x || p.y != e.synced.y || r != e.syncedRotation) {
                e.b2->SetTransform({p.x / w.units, p.y / w.units}, r / kDegreesPerRadian);
                e.synced = {p.x, p.y};
                e.syncedRotation = r;
            }
            e.before = e.b2->GetPosition();
            e.beforeAngle = e.b2->GetAngle();
        }
    }

    // Writes the bodies that the solver moved back to their transforms.
    void writeBack(World& w) {
        for (auto& [serial, e] : w.entries) {
            if (e.b2->GetType() == b2_staticBody) continue;
            b2Vec2 p = e.b2->GetPosition();
            float a = e.b2->GetAngle();
            if (p == e.before && a == e.beforeAngle) continue;
            Transform& t = e.object->transform();
            t.setPosition({p.x * w.units, p.y * w.units, t.position().z});
            if (a != e.beforeAngle)
                t.setLocalRotation(t.localRotation() + (a - e.beforeAngle) * kDegreesPerRadian);
            Vec3 now = t.position();
            e.synced = {now.x, now.y};
            e.syncedRotation = t.rotation();
        }
    }

    // Every pair of objects with a trigger box overlapping a box of the other.
    ContactPairs::Touches gatherTouches() {
        ContactPairs::Touches now;
        forEachWorld([&](World& w) {
            for (auto& [serial, e] : w.entries) {
                if (e.object->destroyed()) continue;
                for (const Slot& s : e.slots) {
                    if (!s.fixture || !s.built.trigger) continue;
                    b2AABB box;
                    s.fixture->GetShape()->ComputeAABB(&box, e.b2->GetTransform(), 0);
                    TouchQuery query(*s.fixture, e, now);
                    w.b2->QueryAABB(&query, box);
                }
            }
        });
        return now;
    }

    // Whether trigger boxes still join the two objects (after one of them lost a collider).
    bool triggerTouching(std::uint64_t a, std::uint64_t b) const {
        auto ia = index.find(a), ib = index.find(b);
        if (ia == index.end() || ib == index.end()) return false;
        return anyOverlap(*ia->second, *ib->second, true);
    }

    static bool anyOverlap(const Entry& a, const Entry& b, bool needTrigger) {
        if (a.world != b.world) return false;
        for (const Slot& sa : a.slots)
            for (const Slot& sb : b.slots)
                if (sa.fixture && sb.fixture && (!needTrigger || sa.built.trigger || sb.built.trigger) &&
                    boxesOverlap(*sa.fixture, *sb.fixture))
                    return true;
        return false;
    }

    static void deliver(const std::vector<ContactEvent>& events) {
        for (const ContactEvent& e : events) {
            auto a = e.a.lock(), b = e.b.lock();
            if (!a || !b || a->destroyed() || b->destroyed()) continue;
            log().debug(fmt::format("trigger {} {} {}", e.enter ? "enter" : "leave", a->path(), b->path()));
            notify(*a, *b, e.enter);
            notify(*b, *a, e.enter);
        }
    }
};

PhysicsSystem::PhysicsSystem(Game&) : impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::step(float seconds) {
    Impl& m = *impl_;
    m.forEachWorld([&](World& w) { m.push(w); });
    m.forEachWorld([&](World& w) {
        if (!w.entries.empty()) w.b2->Step(seconds, kVelocityIterations, kPositionIterations);
    });
    m.forEachWorld([&](World& w) { m.writeBack(w); });
    // Boxes on the children of bodies that moved follow them before the touches are taken.
    m.forEachWorld([&](World& w) { m.push(w); });
    // Handlers may hide objects or switch colliders: the events are settled before any of them runs.
    Impl::deliver(m.contacts.update(m.gatherTouches()));
}

void PhysicsSystem::forceContact(GameObject& a, GameObject& b, bool enter) {
    Impl::deliver({{a.weak_from_this(), b.weak_from_this(), enter}});
}

bool PhysicsSystem::overlapping(const GameObject& a, const GameObject& b) const {
    const Entry* ea = impl_->find(a);
    const Entry* eb = impl_->find(b);
    return ea && eb && ea != eb && Impl::anyOverlap(*ea, *eb, false);
}

Vec2 PhysicsSystem::gravity() const {
    b2Vec2 g = impl_->scene.b2->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::setGravity(Vec2 g) {
    impl_->scene.b2->SetGravity({g.x, g.y});
}

void PhysicsSystem::join(Body2D& body) {
    if (!body.isActiveAndEnabled() || body.body_) return;
    Entry& e = impl_->entryFor(body.gameObject());
    if (e.body) {
        log().warn(fmt::format("{} has more than one Body2D; only the first one moves it", e.object->path()));
        return;
    }
    e.body = &body;
    impl_->configure(e);
    body.body_ = e.b2.get();
    body.unitsPerMetre_ = e.world->units;
    body.setVelocity(body.velocity_);
}

void PhysicsSystem::leave(Body2D& body, Leaving how) {
    if (how == Leaving::Removed) impl_->contacts.forget(body.gameObject().serial());
    if (!body.body_) return;
    body.body_ = nullptr;
    body.velocity_ = {};
    Entry* e = impl_->find(body.gameObject());
    if (!e || e->body != &body) return;
    e->body = nullptr;
    if (e->slots.empty())
        impl_->drop(*e);
    else
        impl_->configure(*e);
}

void PhysicsSystem::join(BoxCollider2D& collider) {
    if (!collider.isActiveAndEnabled()) return;
    GameObject& obj = collider.gameObject();
    if (Entry* e = impl_->find(obj))
        for (const Slot& s : e->slots)
            if (s.collider == &collider) return;
    Entry& e = impl_->entryFor(obj);
    Slot& s = e.slots.emplace_back();
    s.collider = &collider;
    impl_->build(e, s, shapeOf(collider, obj.transform().lossyScale(), e.world->units));
}

void PhysicsSystem::leave(BoxCollider2D& collider, Leaving how) {
    std::uint64_t serial = collider.gameObject().serial();
    if (how == Leaving::Removed) impl_->contacts.forget(serial);
    Entry* e = impl_->find(collider.gameObject());
    if (!e) return;
    auto it = std::find_if(e->slots.begin(), e->slots.end(),
                           [&](const Slot& s) { return s.collider == &collider; });
    if (it == e->slots.end()) return;
    e->slots.erase(it);
    if (e->slots.empty() && !e->body) impl_->drop(*e);
    if (how == Leaving::Deactivated)
        impl_->contacts.end(serial,
                            [&](std::uint64_t other) { return impl_->triggerTouching(serial, other); });
}

} // namespace umbra
