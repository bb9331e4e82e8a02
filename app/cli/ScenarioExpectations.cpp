// The expectations of the scenario language: what a player sees and hears, checked from outside.
#include "app/cli/ScenarioGrammar.h"
#include "app/cli/ScenarioRunner.h"
#include "app/cli/ScenarioValues.h"
#include "engine/animation/FrameAnimator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/FirstRunning.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/WrittenNumber.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/store/Store.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

#include <fmt/format.h>
#include <iterator>

namespace umbra {

namespace {

// Places and scales: within 0.001 up to 1, within 0.1% of the value beyond (±0.48 at 480), so that a
// walk timed in seconds gives the same place at 30, 60 and 120 frames a second.
bool near(double found, double wanted) {
    // The tolerance grows with the wanted value, not the found one, so the order of the arguments
    // matters. With 20 wanted it is 0.02: 20.015 passes and 20.03 does not.
    return std::abs(found - wanted) <= 1e-3 * std::max(1.0, std::abs(wanted));
}

// Any other word counts as no, so this relies on the command's shape having limited the word to
// true|false or on|off.
bool yes(const Token& t) {
    return t.text == "true" || t.text == "on";
}

} // namespace

// Finds the object by reference and then its component; `what` names the component in the message.
// The last line relies on `fail` not returning when the component is absent.
template <class C> C& ScenarioRunner::component(const std::string& text, const char* what) {
    GameObject& o = ref(text);
    C* c = o.getComponent<C>();
    if (!c) fail(fmt::format("{} has no {}", o.path(), what));
    return *c;
}

void ScenarioRunner::expectScene(const ScenarioLine& line) {
    int want = int(line.args[0].number);
    if (game().currentSceneIndex() != want)
        fail(fmt::format("expected scene {}, found scene {}", want, game().currentSceneIndex()));
}

// The type is part of the expectation: a quoted value can match only a stored string, a bare one
// only a number. args[1] is the equals sign, so the value is args[2].
void ScenarioRunner::expectKey(const ScenarioLine& line) {
    const std::string& key = line.args[0].text;
    const Token& want = line.args[2];
    std::string wanted = want.quoted ? "string " + quote(want.text) : want.text;
    std::optional<Store::Value> found = store_->get(key);
    if (!found) fail(fmt::format("expected key {} = {}, found it absent", quote(key), wanted));
    // The lambda is compiled for each type a store value can have. A bare 3 may match a stored
    // float or a stored whole number, while a quoted "3" matches neither. For the remaining types
    // the word itself must be written as a whole number, so a fraction is refused before the
    // values are compared.
    bool ok = std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return want.quoted && v == want.text;
            else if constexpr (std::is_same_v<V, float>)
                return !want.quoted && sameFloat(v, want.number);
            else
                return !want.quoted && isWholeNumber(want.text) && double(v) == want.number;
        },
        *found);
    if (!ok) fail(fmt::format("expected key {} = {}, found {}", quote(key), wanted, describe(*found)));
}

// A value of any type under the key makes this fail, and the message shows what was found.
void ScenarioRunner::expectKeyAbsent(const ScenarioLine& line) {
    const std::string& key = line.args[0].text;
    if (auto found = store_->get(key))
        fail(fmt::format("expected key {} absent, found {}", quote(key), describe(*found)));
}

// Asks whether the object is active with its parents taken into account; expectSelf asks about the
// object's own switch.
void ScenarioRunner::expectActive(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    bool want = yes(line.args[1]);
    if (o.activeInHierarchy() != want)
        fail(fmt::format("expected {} active {}, found {}", o.path(), want, o.activeInHierarchy()));
}

// An object can be switched on itself and still be out of sight because a parent is hidden. The
// message adds that note, so that "found shown" does not puzzle the reader.
void ScenarioRunner::expectSelf(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    bool want = yes(line.args[1]);
    if (o.activeSelf() != want)
        fail(fmt::format("expected {} itself {}, found {}{}", o.path(), want ? "shown" : "hidden",
                         o.activeSelf() ? "shown" : "hidden",
                         o.activeSelf() && !o.activeInHierarchy() ? " (inside a hidden parent)" : ""));
}

// The whole text must be equal; a part of it is not enough, unlike the log expectations.
void ScenarioRunner::expectText(const ScenarioLine& line) {
    auto& t = component<Text>(line.args[0].text, "text");
    if (t.text != line.args[1].text)
        fail(fmt::format("expected text {}, found {}", quote(line.args[1].text), quote(t.text)));
}

// One matching line is enough, and more do no harm; `count` is there for an exact number.
void ScenarioRunner::expectLog(const ScenarioLine& line) {
    if (logLinesSinceMark(line.args[0].text) == 0)
        fail(fmt::format("expected a log line with {} since the last start or mark, found none",
                         quote(line.args[0].text)));
}

void ScenarioRunner::expectLogAbsent(const ScenarioLine& line) {
    // The count is both the condition and the number in the message, so zero lines pass.
    if (std::size_t n = logLinesSinceMark(line.args[0].text))
        fail(fmt::format("expected no log line with {} since the last start or mark, found {}",
                         quote(line.args[0].text), n));
}

// args[0] is the word `count` itself. The number must be exact: with 2 wanted, one line fails and
// so do three.
void ScenarioRunner::expectLogCount(const ScenarioLine& line) {
    std::size_t want = std::size_t(line.args[2].number);
    std::size_t n = logLinesSinceMark(line.args[1].text);
    if (n != want)
        fail(fmt::format("expected {} log lines with {} since the last start or mark, found {}", want,
                         quote(line.args[1].text), n));
}

// Compared with sameFloat and not with `near`, whose wider tolerance is meant for places and
// scales.
void ScenarioRunner::expectTimescale(const ScenarioLine& line) {
    if (!sameFloat(game().timeScale(), line.args[0].number))
        fail(fmt::format("expected time scale {}, found {}", line.args[0].text, game().timeScale()));
}

// Checks as many axes as the line gives. `expect position REF 5 2` has three words, so the loop
// compares x with 5 and y with 2 and leaves z alone. The shape allows at most three numbers, which
// keeps the index inside `found`.
void ScenarioRunner::expectPosition(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    Vec3 p = o.transform().position();
    const double found[] = {p.x, p.y, p.z};
    bool ok = true;
    std::string wanted;
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        ok = ok && near(found[i - 1], line.args[i].number);
        wanted += (i > 1 ? " " : "") + line.args[i].text;
    }
    if (!ok) fail(fmt::format("expected {} at {}, found ({}, {}, {})", o.path(), wanted, p.x, p.y, p.z));
}

// x is compared each time and y only when a third word is given; z is not looked at. This is the
// object's local scale, without that of its parents.
void ScenarioRunner::expectScale(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    Vec3 s = o.transform().localScale();
    bool ok = near(s.x, line.args[1].number) && (line.args.size() < 3 || near(s.y, line.args[2].number));
    if (!ok)
        fail(fmt::format("expected {} scaled {}{}, found ({}, {})", o.path(), line.args[1].text,
                         line.args.size() < 3 ? "" : " " + line.args[2].text, s.x, s.y));
}

// Compares the name of the current clip, not whether it is moving or how far it has got.
void ScenarioRunner::expectClip(const ScenarioLine& line) {
    auto& a = component<SkeletonAnimation>(line.args[0].text, "skeletal animation");
    if (a.currentClip() != line.args[1].text)
        fail(fmt::format("expected clip {}, found {}", line.args[1].text, a.currentClip()));
}

// The frame animator's `state` is what counts as its clip here.
void ScenarioRunner::expectFrameClip(const ScenarioLine& line) {
    auto& a = component<FrameAnimator>(line.args[0].text, "frame animator");
    if (a.state != line.args[1].text)
        fail(fmt::format("expected frame clip {}, found {}", line.args[1].text, a.state));
}

// The message says when the source is paused, since that may explain why it is not playing.
void ScenarioRunner::expectPlaying(const ScenarioLine& line) {
    auto& a = component<AudioSource>(line.args[0].text, "audio source");
    if (a.isPlaying() != yes(line.args[1]))
        fail(fmt::format("expected {} playing {}, found {}{}", a.gameObject().path(), yes(line.args[1]),
                         a.isPlaying(), a.paused() ? " (paused)" : ""));
}

// Asks about the pause alone; a source that is not playing for another reason needs expectPlaying.
void ScenarioRunner::expectPaused(const ScenarioLine& line) {
    auto& a = component<AudioSource>(line.args[0].text, "audio source");
    if (a.paused() != yes(line.args[1]))
        fail(fmt::format("expected {} paused {}, found {}", a.gameObject().path(), yes(line.args[1]),
                         a.paused()));
}

// This is the listener's volume for the whole game, not that of one audio source.
void ScenarioRunner::expectVolume(const ScenarioLine& line) {
    if (!sameFloat(game().listenerVolume(), line.args[0].number))
        fail(
            fmt::format("expected listener volume {}, found {}", line.args[0].text, game().listenerVolume()));
}

// Checks the rate the game has asked for, which need not be the --fps the scenario is stepped at.
void ScenarioRunner::expectFrameRate(const ScenarioLine& line) {
    if (game().targetFrameRate() != int(line.args[0].number))
        fail(fmt::format("expected target frame rate {}, found {}", line.args[0].text,
                         game().targetFrameRate()));
}

// Compares the slider's value() with the number, so the expected number has to be in the slider's
// own units.
void ScenarioRunner::expectSlider(const ScenarioLine& line) {
    auto& s = component<Slider>(line.args[0].text, "slider");
    if (!sameFloat(s.value(), line.args[1].number))
        fail(fmt::format("expected slider {} at {}, found {}", s.gameObject().path(), line.args[1].text,
                         s.value()));
}

// A button must be both enabled and interactable, while a slider need only be enabled. If an
// object has both, the button decides. Whether the object or its parents are active is not asked
// here.
void ScenarioRunner::expectInteractable(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    bool found = false;
    if (auto* b = o.getComponent<Button>())
        found = b->enabled() && b->interactable;
    else if (auto* s = o.getComponent<Slider>())
        found = s->enabled();
    else
        fail(fmt::format("{} has no button or slider", o.path()));
    if (found != yes(line.args[1]))
        fail(fmt::format("expected {} interactable {}, found {}", o.path(), yes(line.args[1]), found));
}

// Looks at the component's own switch, so a collider on an inactive object can still be found on.
void ScenarioRunner::expectCollider(const ScenarioLine& line) {
    auto& c = component<BoxCollider2D>(line.args[0].text, "collider");
    if (c.enabled() != yes(line.args[1]))
        fail(fmt::format("expected the collider of {} {}, found it {}", c.gameObject().path(),
                         line.args[1].text, c.enabled() ? "on" : "off"));
}

// An image takes precedence over a sprite on the same object. An empty picture name is shown as
// "none" in the message only; the comparison uses the empty name.
void ScenarioRunner::expectPicture(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    std::string picture;
    if (auto* i = o.getComponent<Image>())
        picture = i->picture;
    else if (auto* s = o.getComponent<Sprite>())
        picture = s->picture;
    else
        fail(fmt::format("{} has no image or sprite", o.path()));
    if (picture != line.args[1].text)
        fail(fmt::format("expected {} to show picture {}, found {}", o.path(), line.args[1].text,
                         picture.empty() ? "none" : picture));
}

// The colour comes from the first of image, sprite and text that the object has, so a text's
// colour cannot be checked on an object that also has an image.
void ScenarioRunner::expectColor(const ScenarioLine& line) {
    GameObject& o = ref(line.args[0].text);
    Color c;
    if (auto* i = o.getComponent<Image>())
        c = i->color;
    else if (auto* s = o.getComponent<Sprite>())
        c = s->color;
    else if (auto* t = o.getComponent<Text>())
        c = t->color;
    else
        fail(fmt::format("{} has no image, sprite or text", o.path()));
    const float found[] = {c.r, c.g, c.b, c.a};
    bool ok = true;
    // The channels run in the order R G B A. Their words start at args[1], after the reference,
    // hence the shift by one.
    for (std::size_t i = 0; i < std::size(found); ++i)
        ok = ok && sameFloat(found[i], line.args[i + 1].number);
    if (!ok)
        fail(fmt::format("expected {} coloured {} {} {} {}, found {} {} {} {}", o.path(), line.args[1].text,
                         line.args[2].text, line.args[3].text, line.args[4].text, c.r, c.g, c.b, c.a));
}

// A running FollowCamera is preferred to a running Camera, and its size is the one compared.
// args[0] is the word `size`, so the number is args[1].
void ScenarioRunner::expectCameraSize(const ScenarioLine& line) {
    float size = 0;
    if (auto* follow = firstRunning<FollowCamera>(game()))
        size = follow->orthographicSize;
    else if (auto* camera = firstRunning<Camera>(game()))
        size = camera->orthographicSize;
    else
        fail(fmt::format("no camera runs in scene {}", game().currentSceneIndex()));
    if (!sameFloat(size, line.args[1].number))
        fail(fmt::format("expected camera size {}, found {}", line.args[1].text, size));
}

// Passes once the game has asked to quit; it does not show that anything has stopped.
void ScenarioRunner::expectQuit(const ScenarioLine&) {
    if (!game().quitRequested()) fail("expected the game to have asked to quit, found it running");
}

} // namespace umbra
