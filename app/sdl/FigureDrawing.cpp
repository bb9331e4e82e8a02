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

void drawPerson(const Painter& p, const Pose& pose, SDL_Color body, SDL_Color shade, SDL_Color eye) {
    Vec2 hip{0, 0.5f - pose.hipDrop};
    Vec2 torso = up(pose.lean);
    Vec2 shoulder = hip + torso * 0.3f;
    Vec2 head = shoulder + up(pose.lean + pose.head) * 0.12f;
    auto leg = [&](int i, SDL_Color c) {
        Vec2 knee = hip + down(pose.hip[i]) * 0.25f;
        float shin = pose.hip[i] - pose.knee[i];
        Vec2 ankle = knee + down(shin) * 0.25f;
        p.joint(hip, 0.05f, c);
        p.limb(hip, knee, 0.1f, c);
        p.limb(knee, ankle, 0.08f, c);
        p.limb(ankle, ankle + up(shin + 90) * 0.08f, 0.05f, c);
    };
    auto arm = [&](int i, SDL_Color c) {
        Vec2 elbow = shoulder + down(pose.shoulder[i] + pose.lean) * 0.16f;
        Vec2 hand = elbow + down(pose.shoulder[i] + pose.lean + pose.elbow[i]) * 0.16f;
        p.joint(shoulder, 0.045f, c);
        p.limb(shoulder, elbow, 0.07f, c);
        p.limb(elbow, hand, 0.06f, c);
        p.joint(hand, 0.035f, c);
    };
    arm(1, shade);
    leg(1, shade);
    // The coat: shoulders to a hem a little below the hip, its tail a touch behind.
    Vec2 side{torso.y, -torso.x};
    p.polygon(std::array<Vec2, 5>{shoulder + side * 0.09f, hip + side * 0.1f + torso * -0.12f,
                                  hip - side * 0.12f + torso * -0.15f, shoulder - side * 0.09f,
                                  shoulder + torso * 0.03f},
              body);
    leg(0, body);
    p.limb(shoulder, head, 0.06f, body); // the neck
    p.joint(head, 0.08f, body);
    p.joint(head + up(pose.lean + pose.head + 70) * 0.045f + up(pose.lean + pose.head) * 0.01f, 0.012f, eye);
    arm(0, body);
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
        if (rig.kind == FigureRig::Kind::Hand)
            drawHand(p, pose, body, shade);
        else
            drawPerson(p, pose, body, shade, eye);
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
    const Sprite* sprite = object.getComponent<Sprite>();
    if (sprite && !sprite->enabled()) sprite = nullptr;
    Vec2 box = sprite ? sprite->size : rig.size;
    Color tint = sprite ? sprite->color : Color{};
    Affine m = object.transform().localToWorld();
    auto world = [&](Vec2 local) {
        Vec3 w = m.apply({local.x, local.y, 0});
        return view.toScreen(w.x, w.y);
    };
    // Skip a figure well off the screen (a fallen or thrown one reaches past its box).
    SDL_FPoint centre = world({0, 0});
    float reach =
        std::max(box.x, box.y) * 2 * view.pixelsPerUnit() * std::abs(object.transform().lossyScale().y);
    if (centre.x < -reach || centre.x > view.width + reach || centre.y < -reach ||
        centre.y > view.height + reach)
        return;
    float h = box.y;
    auto toScreen = [&](Vec2 f) { return world({f.x * h, -h / 2 + f.y * h}); };
    float pixels = h * view.pixelsPerUnit() * std::abs(object.transform().lossyScale().y);
    double duration =
        skeleton.clips.count(skeleton.currentClip()) ? skeleton.clips.at(skeleton.currentClip()) : 0;
    Pose pose = poseAt(rig.motion(skeleton.currentClip()), skeleton.clipTime(), duration);
    drawFigureRig(renderer, rig, pose, toScreen, pixels, tint);
}

} // namespace umbra::sdl
