/*
 * Connects the engine's component classes to scene files: registerEngineComponents lists for each
 * class the fields, methods, custom loaders and validators it offers. SceneLoader looks classes
 * and keys up in that registry, tries plain fields before custom ones, and runs a validator only
 * after all objects are built and references resolved. The two loader functions here read values
 * that no plain field kind covers and report errors through LoadContext, whose fail does not
 * return, so code after a check can rely on it.
 */
#include "engine/scene/EngineRegistry.h"

#include "engine/animation/FrameAnimator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Parallax.h"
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

// The cast relies on the loader being registered for SkeletonAnimation alone. Clips are stored by
// name and none is cleared, so when an including scene sets "clips" again, names it does not list
// keep their included durations.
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
    // Holds file indexes, sorted below instead of the events themselves, so that errors can still
    // name an event by its place in the file.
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
        // Both values are known to be numbers, since the loop above refused any event without one.
        return v[a]["at"].get<double>() < v[b]["at"].get<double>();
    });
    // The list gets its final size before a slot's address is handed to resolve; growing it later
    // would move the events and leave those pointers dangling.
    tl.events.assign(v.size(), Timeline::Event{});
    for (std::size_t k = 0; k < order.size(); ++k) {
        std::string field = fmt::format("Timeline.events[{}]", order[k]);
        const auto& e = v[order[k]];
        Timeline::Event& ev = tl.events[k];
        ev.at = e["at"].get<double>();
        int kinds = int(e.contains("show")) + int(e.contains("hide")) + int(e.contains("call"));
        // With exactly one kind present, a size of 2 means "at" is the only other key, so an event
        // such as {"at": 1, "show": "/a", "loop": true} is refused.
        if (kinds != 1 || e.size() != 2)
            ctx.fail(field, "an event has \"at\" and one of \"show\", \"hide\", \"call\"");
        if (e.contains("call")) {
            ev.kind = Timeline::Event::Kind::Call;
            // The single binding is wrapped in a list to go through the common binding reader, so
            // its errors name events[i].call[0].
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
    // After the sort the last event is the latest. This and the "duration" loader both take the
    // larger value, so the order of the two keys does not matter: a last event at 3 outlasts a
    // written duration of 2 whichever is read first.
    if (!tl.events.empty()) tl.duration = std::max(tl.duration, tl.events.back().at);
}

} // namespace

void registerEngineComponents(Registry& r) {
    r.UMBRA_COMPONENT(Canvas).UMBRA_FIELD(referenceResolution).UMBRA_FIELD(sortingOrder);
    r.UMBRA_COMPONENT(Image).UMBRA_FIELD(picture).UMBRA_FIELD(color).UMBRA_FIELD(raycastTarget);
    r.UMBRA_COMPONENT(Text)
        .UMBRA_FIELD(text)
        .UMBRA_FIELD(font)
        .UMBRA_FIELD(fontSize)
        .UMBRA_FIELD(alignment)
        .UMBRA_FIELD(color)
        .UMBRA_FIELD(raycastTarget);
    r.UMBRA_COMPONENT(Button).UMBRA_FIELD(interactable).UMBRA_FIELD(onClick);
    r.UMBRA_COMPONENT(Slider)
        .UMBRA_FIELD(minValue)
        .UMBRA_FIELD(maxValue)
        // Private, so that code changes it only through the clamping setter; scenes call it "value".
        .field("value", &Slider::value_)
        .UMBRA_FIELD(onValueChanged);
    r.UMBRA_COMPONENT(EventTrigger).UMBRA_FIELD(pointerDown).UMBRA_FIELD(pointerUp);
    r.UMBRA_COMPONENT(Sprite)
        .UMBRA_FIELD(picture)
        .UMBRA_FIELD(color)
        .UMBRA_FIELD(size)
        .UMBRA_FIELD(pivot)
        .UMBRA_FIELD(sortingOrder);

    r.UMBRA_COMPONENT(SkeletonAnimation)
        .UMBRA_FIELD(startClip)
        .UMBRA_FIELD(startLoop)
        .custom("clips", loadClips);
    r.UMBRA_COMPONENT(FrameAnimator).UMBRA_FIELD(state);
    r.UMBRA_COMPONENT(Timeline)
        .UMBRA_FIELD(loop)
        .custom("events", loadTimelineEvents)
        .custom("duration",
                [](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                    if (!v.is_number() || v.get<double>() < 0)
                        ctx.fail("Timeline.duration", "expected seconds");
                    auto& tl = static_cast<Timeline&>(c);
                    tl.duration = std::max(tl.duration, v.get<double>());
                })
        .validate(&Timeline::problem);

    r.UMBRA_COMPONENT(AudioSource)
        .UMBRA_FIELD(clip)
        .UMBRA_FIELD(loop)
        .UMBRA_FIELD(volume)
        .UMBRA_FIELD(playOnEnable);

    r.UMBRA_COMPONENT(Camera).UMBRA_FIELD(orthographicSize).UMBRA_FIELD(background);
    r.UMBRA_COMPONENT(FollowCamera)
        .UMBRA_FIELD(follow)
        .UMBRA_FIELD(orthographicSize)
        .UMBRA_FIELD(deadZoneWidth)
        .UMBRA_FIELD(deadZoneHeight)
        .UMBRA_FIELD(softZoneWidth);
    // The validator sees the finished component, after an including scene's settings have replaced
    // included values.
    r.UMBRA_COMPONENT(Parallax).UMBRA_FIELD(factor).validate(&Parallax::problem);
    r.UMBRA_COMPONENT(PostProcessLayer);
    r.UMBRA_COMPONENT(PostProcessVolume).UMBRA_FIELD(weight);

    r.UMBRA_COMPONENT(PhysicsWorld).UMBRA_FIELD(gravity);
    r.UMBRA_COMPONENT(Body2D)
        .UMBRA_FIELD(bodyType)
        .UMBRA_FIELD(gravityScale)
        .UMBRA_FIELD(fixedRotation)
        .UMBRA_METHOD(SetVelocityX)
        .UMBRA_METHOD(SetVelocityY)
        .validate(&Body2D::problem);
    r.UMBRA_COMPONENT(BoxCollider2D)
        .UMBRA_FIELD(size)
        .UMBRA_FIELD(offset)
        .UMBRA_FIELD(isTrigger)
        .validate(&BoxCollider2D::problem);
}

} // namespace umbra
