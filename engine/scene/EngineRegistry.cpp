#include "engine/scene/EngineRegistry.h"

#include "engine/animation/FrameAnimator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Registry.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneNumbers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace umbra {

namespace {

void loadClips(Component& c, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.fail("SkeletonAnimation.clips", "expected {\"clip\": seconds, ...}");
    auto& anim = static_cast<SkeletonAnimation&>(c);
    for (const auto& [name, d] : v.items()) {
        const std::string field = fmt::format("SkeletonAnimation.clips.{}", name);
        if (!d.is_number() || d.get<double>() < 0) ctx.fail(field, "expected a duration in seconds");
        anim.clips[name] = sceneFloat(d, field, ctx);
    }
}

// "events": [{"at": 1.5, "show": "/path"}, {"at": 2, "hide": "/path"}, {"at": 3, "call": {binding}}]
void loadTimelineEvents(Component& c, const nlohmann::json& v, LoadContext& ctx) {
    auto& tl = static_cast<Timeline&>(c);
    if (!v.is_array()) ctx.fail("Timeline.events", "expected a list of events");
    std::vector<std::size_t> order(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& e = v[i];
        if (!e.is_object() || !e.contains("at") || !e["at"].is_number() || e["at"].get<double>() < 0)
            ctx.fail(fmt::format("Timeline.events[{}]", i),
                     "every event needs \"at\" (seconds from the start)");
        order[i] = i;
    }
    // Events fire in time order; equal times keep the file's order. Slots are filled in that order so
    // that the references resolved later point at their final places.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return v[a]["at"].get<double>() < v[b]["at"].get<double>();
    });
    tl.events.assign(v.size(), Timeline::Event{});
    for (std::size_t k = 0; k < order.size(); ++k) {
        std::string field = fmt::format("Timeline.events[{}]", order[k]);
        const auto& e = v[order[k]];
        Timeline::Event& ev = tl.events[k];
        ev.at = e["at"].get<double>();
        int kinds = int(e.contains("show")) + int(e.contains("hide")) + int(e.contains("call"));
        if (kinds != 1 || e.size() != 2)
            ctx.fail(field, "an event has \"at\" and one of \"show\", \"hide\", \"call\"");
        if (e.contains("call")) {
            ev.kind = Timeline::Event::Kind::Call;
            ctx.readBindings(ev.call, nlohmann::json::array({e["call"]}), field + ".call");
        } else {
            ev.kind = e.contains("show") ? Timeline::Event::Kind::Show : Timeline::Event::Kind::Hide;
            const auto& path = e.contains("show") ? e["show"] : e["hide"];
            if (!path.is_string()) ctx.fail(field, "expected an object path");
            ObjectRef* slot = &ev.object;
            ctx.resolve(path.get<std::string>(), field,
                        [slot](GameObject& target) { *slot = ObjectRef(&target); });
        }
    }
    if (!tl.events.empty()) tl.duration = std::max(tl.duration, tl.events.back().at);
}

} // namespace

void registerEngineComponents(Registry& r) {
    r.component<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("sortingOrder", &Canvas::sortingOrder);
    r.component<Image>("Image")
        .field("picture", &Image::picture)
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget);
    r.component<Text>("Text")
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("color", &Text::color)
        .field("raycastTarget", &Text::raycastTarget);
    r.component<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick);
    r.component<Slider>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged);
    r.component<EventTrigger>("EventTrigger")
        .field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp);
    r.component<Sprite>("Sprite")
        .field("picture", &Sprite::picture)
        .field("color", &Sprite::color)
        .field("size", &Sprite::size)
        .field("sortingOrder", &Sprite::sortingOrder);

    r.component<SkeletonAnimation>("SkeletonAnimation")
        .field("startClip", &SkeletonAnimation::startClip)
        .field("startLoop", &SkeletonAnimation::startLoop)
        .custom("clips", loadClips);
    r.component<FrameAnimator>("FrameAnimator").field("state", &FrameAnimator::state);
    r.component<Timeline>("Timeline")
        .field("loop", &Timeline::loop)
        .custom("events", loadTimelineEvents)
        .custom("duration",
                [](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                    if (!v.is_number() || v.get<double>() < 0)
                        ctx.fail("Timeline.duration", "expected seconds");
                    auto& tl = static_cast<Timeline&>(c);
                    tl.duration = std::max(tl.duration, v.get<double>());
                })
        .validate(&Timeline::problem);

    r.component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playOnEnable", &AudioSource::playOnEnable);

    r.component<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("background", &Camera::background);
    r.component<FollowCamera>("FollowCamera")
        .field("follow", &FollowCamera::follow)
        .field("orthographicSize", &FollowCamera::orthographicSize)
        .field("deadZoneWidth", &FollowCamera::deadZoneWidth)
        .field("deadZoneHeight", &FollowCamera::deadZoneHeight)
        .field("softZoneWidth", &FollowCamera::softZoneWidth);
    r.component<PostProcessLayer>("PostProcessLayer");
    r.component<PostProcessVolume>("PostProcessVolume").field("weight", &PostProcessVolume::weight);

    r.component<PhysicsWorld>("PhysicsWorld").field("gravity", &PhysicsWorld::gravity);
    r.component<Body2D>("Body2D")
        .field("bodyType", &Body2D::bodyType)
        .field("gravityScale", &Body2D::gravityScale)
        .field("fixedRotation", &Body2D::fixedRotation)
        .validate(&Body2D::problem);
    r.component<BoxCollider2D>("BoxCollider2D")
        .field("size", &BoxCollider2D::size)
        .field("offset", &BoxCollider2D::offset)
        .field("isTrigger", &BoxCollider2D::isTrigger)
        .validate(&BoxCollider2D::problem);
}

} // namespace umbra
