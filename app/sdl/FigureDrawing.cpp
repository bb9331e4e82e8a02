#include "app/sdl/FigureDrawing.h"

#include "app/sdl/Shapes.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace umbra::sdl {

namespace {

constexpr float kDegrees = 3.14159265f / 180;

Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}

// A unit vector `degrees` forward of straight up, and of straight down.
Vec2 up(float degrees) {
    return {std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)};
}
Vec2 down(float degrees) {
    return {std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class Painter {
public:
    Painter(SDL_Renderer* r, const std::function<SDL_FPoint(Vec2)>& toScreen, float pixels, const Pose& pose,
            float widen = 0)
        : r_(r), toScreen_(toScreen), pixels_(pixels), pose_(pose), widen_(widen) {}

    // Figure space after the whole-body turn about the feet and the offset.
    SDL_FPoint at(Vec2 p) const {
        float a = -pose_.turn * kDegrees; // backward turns tip the head toward -x
        Vec2 q{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
        return toScreen_(q + pose_.offset);
    }
    void limb(Vec2 a, Vec2 b, float width, SDL_Color c) const {
        width += 2 * widen_;
        Vec2 d = b - a;
        float len = std::hypot(d.x, d.y);
        if (len <= 0) return;
        Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
        fillQuad(r_, {at(a + n), at(b + n), at(b - n), at(a - n)}, c);
        joint(b, width / 2 - widen_, c);
    }
    void joint(Vec2 p, float radius, SDL_Color c) const {
        fillCircle(r_, at(p), (radius + widen_) * pixels_, c);
    }
    template <std::size_t N> void polygon(const std::array<Vec2, N>& pts, SDL_Color c) const {
        std::array<SDL_FPoint, N> s;
        for (std::size_t i = 0; i < N; ++i)
            s[i] = at(pts[i]);
        fillPolygon(r_, s, c);
    }

private:
    SDL_Renderer* r_;
    const std::function<SDL_FPoint(Vec2)>& toScreen_;
    float pixels_;
    const Pose& pose_;
    float widen_;
};

// A hood around the head: a rounded cowl folded behind, the face a hollow in it.
void drawHood(const Painter& p, Vec2 head, float tilt, float size, SDL_Color body, SDL_Color shade) {
    Vec2 up1 = up(tilt), fwd{up1.y, -up1.x};
    std::array<Vec2, 8> cowl;
    for (std::size_t i = 0; i < 7; ++i) {
        float a = (-100 + 200 * float(i) / 6) * kDegrees; // from the chin round the front and top
        cowl[i] = head + fwd * (std::cos(a) * 0.1f * size) + up1 * (std::sin(a) * 0.11f * size);
    }
    cowl[7] = head - fwd * (0.12f * size) + up1 * (0.03f * size); // the fold behind
    p.polygon(cowl, body);
    p.joint(head + fwd * (0.035f * size) - up1 * (0.005f * size), 0.06f * size, shade);
}

void drawPerson(const Painter& p, const FigureRig& rig, const Pose& pose, SDL_Color body, SDL_Color shade,
                SDL_Color eye) {
    const float size = rig.head;
    Vec2 hip{0, 0.5f - pose.hipDrop};
    Vec2 torso = up(pose.lean);
    Vec2 shoulder = hip + torso * 0.3f;
    Vec2 head = shoulder + up(pose.lean + pose.head) * (0.04f + 0.08f * size);
    auto leg = [&](int i, SDL_Color c) {
        Vec2 knee = hip + down(pose.hip[i]) * 0.25f;
        float shin = pose.hip[i] - pose.knee[i];
        Vec2 ankle = knee + down(shin) * 0.25f;
        p.joint(hip, 0.05f, c);
        p.limb(hip, knee, 0.1f, c);
        p.limb(knee, ankle, 0.08f, c);
        p.limb(ankle, ankle + up(shin + 90) * 0.08f, 0.05f, c);
    };
    // A robe's sleeves hang wider than a coat's.
    const float sleeve = rig.robe ? 1.5f : 1;
    auto arm = [&](int i, SDL_Color c) {
        Vec2 elbow = shoulder + down(pose.shoulder[i] + pose.lean) * 0.16f;
        Vec2 hand = elbow + down(pose.shoulder[i] + pose.lean + pose.elbow[i]) * 0.16f;
        p.joint(shoulder, 0.045f * sleeve, c);
        p.limb(shoulder, elbow, 0.07f * sleeve, c);
        p.limb(elbow, hand, 0.06f * sleeve, c);
        p.joint(hand, 0.035f, c);
    };
    Vec2 side{torso.y, -torso.x};
    arm(1, shade);
    if (rig.robe) {
        // Shoulders to the ground, the hem swaying a little behind the figure.
        float sway = 0.025f * std::sin(pose.wave * 6.2831853f);
        float hem = std::max(0.02f, hip.y - 0.48f);
        p.polygon(std::array<Vec2, 6>{shoulder + side * 0.1f, Vec2{0.2f + sway, hem},
                                      Vec2{0.02f + sway, hem - 0.02f}, Vec2{-0.24f + sway * 1.5f, hem},
                                      shoulder - side * 0.11f, shoulder + torso * 0.04f},
                  body);
        drawHood(p, head, pose.lean + pose.head, size, body, shade);
    } else {
        leg(1, shade);
        // The coat: shoulders to a hem a little below the hip, its tail a touch behind.
        p.polygon(std::array<Vec2, 5>{shoulder + side * 0.09f, hip + side * 0.1f + torso * -0.12f,
                                      hip - side * 0.12f + torso * -0.15f, shoulder - side * 0.09f,
                                      shoulder + torso * 0.03f},
                  body);
        leg(0, body);
        p.limb(shoulder, head, 0.06f, body); // the neck
        p.joint(head, 0.08f * size, body);
    }
    Vec2 face = up(pose.lean + pose.head + 70) * (0.045f * size) + up(pose.lean + pose.head) * 0.01f;
    p.joint(head + face, 0.012f * size, eye);
    arm(0, body);
}

// A shapeless mass of dark on a crown of tendrils, its eyes glowing out of it.
void drawCreature(const Painter& p, const FigureRig& rig, const Pose& pose, SDL_Color body, SDL_Color shade,
                  SDL_Color eye) {
    constexpr float kTau = 6.2831853f;
    const Vec2 centre{0, 0.5f};
    const float radius = 0.3f * pose.extend;
    // The tendrils first, reaching down and out to the ground, rippling one after another.
    for (int i = 0; i < 6; ++i) {
        float f = float(i) / 5; // back to front
        float ripple = std::sin((pose.wave + f * 0.6f) * kTau);
        Vec2 root = centre + Vec2{-0.22f + 0.44f * f, -0.18f};
        float angle = -50 + 100 * f + 12 * ripple + pose.lean;
        Vec2 mid = root + down(angle) * 0.2f;
        Vec2 tip = mid + down(angle + 25 * (f - 0.5f) * 2 + 18 * ripple) * 0.18f;
        p.limb(root, mid, 0.07f, i % 2 ? shade : body);
        p.limb(mid, tip, 0.04f, i % 2 ? shade : body);
    }
    // The mass: a ring of points, spiked where the hash of the index says, its spikes stirring.
    std::array<Vec2, 22> ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        float a = float(i) / float(ring.size()) * kTau;
        float spike = (i * 7 % 5 == 0) ? 0.12f : (i * 3 % 4 == 0 ? 0.06f : 0);
        float stir = 0.02f * std::sin((pose.wave * 2 + float(i) * 0.37f) * kTau);
        float r = radius + spike + stir;
        Vec2 q{std::cos(a) * r, std::sin(a) * r * 0.9f};
        q.x += q.y * std::tan(pose.lean * kDegrees); // leaning in: the top goes forward
        ring[i] = centre + q;
    }
    p.polygon(ring, body);
    // The eyes in a row, forward of the middle, narrowing as it leans in.
    for (int i = 0; i < rig.eyes; ++i) {
        float x = 0.06f + 0.09f * (float(i) - float(rig.eyes - 1) / 2);
        p.joint(centre + Vec2{x + 0.05f * pose.lean / 14, 0.06f}, 0.022f, eye);
    }
}

void drawHand(const Painter& p, const Pose& pose, SDL_Color body, SDL_Color shade) {
    // An arm rising from below the picture, the hand at its top, fingers closing with the grip.
    float reach = 0.25f + 0.75f * pose.extend;
    Vec2 wrist{0, 0.5f * reach};
    p.limb({-0.02f, -0.2f}, wrist, 0.16f, shade);
    p.polygon(std::array<Vec2, 4>{wrist + Vec2{-0.11f, 0}, wrist + Vec2{0.11f, 0}, wrist + Vec2{0.13f, 0.17f},
                                  wrist + Vec2{-0.12f, 0.17f}},
              body);
    for (int i = 0; i < 4; ++i) {
        Vec2 base = wrist + Vec2{-0.09f + 0.06f * float(i), 0.17f};
        float spread = -12.0f + 8.0f * float(i);
        float bend = 80 * pose.grip;
        Vec2 mid = base + up(spread + bend) * 0.14f;
        p.limb(base, mid, 0.045f, body);
        p.limb(mid, mid + up(spread + 2 * bend) * 0.12f, 0.038f, body);
    }
    Vec2 thumb = wrist + Vec2{0.11f, 0.05f};
    p.limb(thumb, thumb + up(50 - 60 * pose.grip) * 0.13f, 0.045f, body);
}

} // namespace

void drawFigureRig(SDL_Renderer* renderer, const FigureRig& rig, const Pose& pose,
                   const std::function<SDL_FPoint(Vec2)>& toScreen, float pixelsPerHeight, Color tint) {
    auto draw = [&](const Painter& p, SDL_Color body, SDL_Color shade, SDL_Color eye) {
        switch (rig.kind) {
        case FigureRig::Kind::Hand:
            drawHand(p, pose, body, shade);
            break;
        case FigureRig::Kind::Creature:
            drawCreature(p, rig, pose, body, shade, eye);
            break;
        case FigureRig::Kind::Person:
            drawPerson(p, rig, pose, body, shade, eye);
            break;
        }
    };
    // A thin rim of cold light first, so that a dark figure stands out of a dark scene.
    if (rig.rim.a > 0) {
        SDL_Color rim = toSdl(times(rig.rim, tint).clamped());
        draw(Painter(renderer, toScreen, pixelsPerHeight, pose, 0.012f), rim, rim, rim);
    }
    draw(Painter(renderer, toScreen, pixelsPerHeight, pose), toSdl(times(rig.body, tint).clamped()),
         toSdl(times(rig.shade, tint).clamped()), toSdl(times(rig.eye, tint).clamped()));
}

void drawRiggedObject(SDL_Renderer* renderer, const GameObject& object, const SkeletonAnimation& skeleton,
                      const FigureRig& rig, const WorldView& view) {
    if (!rig.shownBy.empty()) {
        const GameObject* shown = object.findChild(rig.shownBy);
        if (!shown || !shown->activeInHierarchy()) return;
    }
    const Sprite* sprite = object.getComponent<Sprite>();
    if (sprite && !sprite->enabled()) sprite = nullptr;
    // Without a sprite the figure stands in the rig's box, centred on the object.
    const Vec2 box = sprite ? sprite->size : rig.size;
    const Vec2 lo = sprite ? sprite->lowerCorner() : Vec2{-box.x / 2, -box.y / 2};
    const Vec2 hi = sprite ? sprite->upperCorner() : Vec2{box.x / 2, box.y / 2};
    Color tint = sprite ? sprite->color : Color{};
    Affine m = object.transform().localToWorld();
    auto world = [&](Vec2 local) {
        Vec3 w = m.apply({local.x, local.y, 0});
        return view.toScreen(w.x, w.y);
    };
    // Skip a figure well off the screen (a fallen or thrown one reaches past its box).
    SDL_FPoint centre = world({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
    float reach =
        std::max(box.x, box.y) * 2 * view.pixelsPerUnit() * std::abs(object.transform().lossyScale().y);
    if (centre.x < -reach || centre.x > view.width + reach || centre.y < -reach ||
        centre.y > view.height + reach)
        return;
    // The figure stands on the middle of its box's bottom.
    float h = box.y;
    auto toScreen = [&](Vec2 f) { return world({(lo.x + hi.x) / 2 + f.x * h, lo.y + f.y * h}); };
    float pixels = h * view.pixelsPerUnit() * std::abs(object.transform().lossyScale().y);
    double duration =
        skeleton.clips.count(skeleton.currentClip()) ? skeleton.clips.at(skeleton.currentClip()) : 0;
    Pose pose = poseAt(rig.motion(skeleton.currentClip()), skeleton.clipTime(), duration);
    drawFigureRig(renderer, rig, pose, toScreen, pixels, tint);
}

} // namespace umbra::sdl
