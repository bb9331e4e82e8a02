#include "game/hero/EpisodeTwoHero.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "game/audio/BGmusic_lvl_1_Mountain.h"
#include "game/audio/PersistentPlayer.h"
#include "game/chapter_state/FoundObjects.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/saved_state/SavedState.h"

#include <algorithm>
#include <fmt/format.h>

namespace umbra {

namespace {

void switchSound(const ComponentRef<AudioSource>& source, bool on) {
    if (auto* s = source.get()) s->setEnabled(on);
}

} // namespace

void DarvikCharacter_Part2::start() {
    SavedState save(game().store());
    if (save.get(keys::Chapter_Number_Passed) < Chapter_Number)
        save.set(keys::Chapter_Number_Passed, Chapter_Number);
    // "LevelSave" is read here before this scene overwrites it: 2 or less means no chapter scene has
    // been reached since install or the last restart, so the panel starts empty.
    if (save.get(keys::LevelSave) <= 2)
        for (keys::StringKey slot : keys::ButtonStatusSlots)
            save.set(slot, kEmptySlot);

    RB = gameObject().getComponent<Body2D>();
    BI = game().currentSceneIndex();
    Loading.hide();
    skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
    if (auto* cam = vcam.get())
        NormalVcamSize = cam->orthographicSize;
    else
        log().warn(fmt::format("{} on {}: no {} set; the camera will not zoom", className(*this),
                               gameObject().path(), UMBRA_NAME_OF(vcam)));

    save.set(keys::LevelSave, Level_Number);
    if (Level_Number == 5 && save.get(keys::ArrivedInWaterWell) == 0) SetHeroAnimation(1);
    if (Level_Number == 6) stop();
    if (RunningEnableNumber == 2) RunningNumber = 2;
}

void DarvikCharacter_Part2::update() {
    Movement();
}

// The script owns the horizontal motion; falling and landing stay with the physics engine.
void DarvikCharacter_Part2::fixedUpdate() {
    if (auto* body = RB.get()) body->setVelocity({HorizontalMove, body->velocity().y});
}

// Left wins when both buttons are held.
void DarvikCharacter_Part2::Movement() {
    bool running = RunningNumber >= 2;
    if (MoveLeft)
        walk(-(running ? SpeedRunning : Speed), -Character_X_Scale, running);
    else if (MoveRight)
        walk(running ? SpeedRunning : Speed, Character_X_Scale, running);
    else
        stand();
}

// The sounds of the other pace keep their state, and walking leaves the camera alone.
void DarvikCharacter_Part2::walk(float velocity, float xScale, bool running) {
    HorizontalMove = velocity;
    Character.setLocalScale({xScale, Character_Y_Scale, 1});
    if (running) {
        switchSound(FootStepesRunning, true);
        switchSound(Breath, true);
        zoom(NormalVcamSize, RunningVcamSize);
    } else {
        switchSound(FootStepes, true);
    }
}

void DarvikCharacter_Part2::stand() {
    HorizontalMove = 0;
    // Queued, not set: a stop in mid-stride lets the walk or run cycle, or a one-shot clip, finish first.
    if (auto* anim = skeletonAnimation.get(); anim && !anim->isPlayingOrQueued(idleAnimationName))
        anim->addAnimation(idleAnimationName, true);
    switchSound(FootStepes, false);
    switchSound(FootStepesRunning, false);
    switchSound(Breath, false);
    if (RunningNumber == 1 || RunningNumber == 3) zoom(RunningVcamSize, NormalVcamSize);
}

// The ease starts from `from` whatever size the camera has, and holds `to` from one second on.
void DarvikCharacter_Part2::zoom(float from, float to) {
    t += float(game().time().deltaTime);
    float c = std::clamp(t, 0.0f, 1.0f);
    float s = 3 * c * c - 2 * c * c * c;
    if (auto* cam = vcam.get()) cam->orthographicSize = from * (1 - s) + to * s;
}

void DarvikCharacter_Part2::PointerDownLeft() {
    MoveLeft = true;
    if (auto* anim = skeletonAnimation.get())
        anim->setAnimation(RunningNumber < 2 ? walkAnimationName : Running, true);
    t = 0;
}

void DarvikCharacter_Part2::PointerUpLeft() {
    MoveLeft = false;
    t = 0;
}

void DarvikCharacter_Part2::PointerDownRight() {
    MoveRight = true;
    if (auto* anim = skeletonAnimation.get())
        anim->setAnimation(RunningNumber < 2 ? walkAnimationName : Running, true);
    t = 0;
}

void DarvikCharacter_Part2::PointerUpRight() {
    MoveRight = false;
    t = 0;
}

// The pace changes speed, sounds and zoom from the next frame; the clip waits for the next press.
void DarvikCharacter_Part2::RunningEnable() {
    if (RunningEnableNumber == 2) {
        RunningNumber = 2;
    } else if (RunningEnableNumber == 1) {
        RunningNumber = RunningNumber + 1 > 2 ? 1 : RunningNumber + 1;
    }
}

void DarvikCharacter_Part2::SetHeroAnimation(int AnimationNumber) {
    auto* anim = skeletonAnimation.get();
    switch (AnimationNumber) {
    case 1:
        if (anim) anim->setAnimation(Animation1, false);
        stop();
        break;
    case 2:
        if (anim) anim->setAnimation(Animation2, false);
        break;
    case 3:
        if (anim) anim->setAnimation(Animation3, false);
        break;
    default:
        break;
    }
}

// Hiding the buttons does not release them, so the held flags are cleared as well.
void DarvikCharacter_Part2::MoveButtonsDisable() {
    LeftButton.hide();
    RightButton.hide();
    stop();
}

void DarvikCharacter_Part2::MoveButtonsEnable() {
    LeftButton.show();
    RightButton.show();
}

void DarvikCharacter_Part2::Audios_Unpause() {
    sound(Audio_Number, &AudioSource::unPause);
}

void DarvikCharacter_Part2::Audio_BGmusic_lvl_1_Mountain_Unpause() {
    resumePlayer<BGmusic_lvl_1_Mountain>(game());
}

// Both act on the index `ObjectNumber` holds when they run, not when they were scheduled.
void DarvikCharacter_Part2::ObjectsInTheScenEnable() {
    setObject(ObjectNumber, true);
}

void DarvikCharacter_Part2::ObjectsInTheScenDisable() {
    setObject(ObjectNumber, false);
}

void DarvikCharacter_Part2::OtherGames() {
    links::openDeveloperPage(game());
}

void DarvikCharacter_Part2::Aparat_Url() {
    links::openAparatChannel(game());
}

void DarvikCharacter_Part2::Youtube_Url() {
    links::openYouTubeChannel(game());
}

void DarvikCharacter_Part2::getRateToGame() {
    links::rateEpisodeTwo(game());
}

std::string DarvikCharacter_Part2::problem() const {
    if (!gameObject().getComponent<Body2D>()) return "the hero's own object needs a Body2D to move";
    if (!gameObject().getComponent<SkeletonAnimation>())
        return "the hero's own object needs a SkeletonAnimation for his clips";
    return {};
}

void DarvikCharacter_Part2::stop() {
    MoveRight = false;
    MoveLeft = false;
}

void DarvikCharacter_Part2::setObject(int i, bool on) {
    if (dryRun_) return dryRun_->note(*this, &ObjectsInScene, i, on ? "shown" : "hidden");
    if (const ObjectRef* o = sceneElement(ObjectsInScene, i, *this)) o->setActive(on);
}

void DarvikCharacter_Part2::setStrikeButton(int i, bool on) {
    if (dryRun_) return dryRun_->note(*this, &Zorev_Strike_Buttons, i, on ? "shown" : "hidden");
    if (const ObjectRef* o = sceneElement(Zorev_Strike_Buttons, i, *this)) o->setActive(on);
}

// Hides the object that carries the area, not only the area.
void DarvikCharacter_Part2::hideArea(int i) {
    if (dryRun_) return dryRun_->note(*this, &BoxColiders2D, i, "hidden");
    if (auto* box = component(BoxColiders2D, i)) box->gameObject().setActive(false);
}

void DarvikCharacter_Part2::sound(int i, void (AudioSource::*op)()) {
    if (auto* s = component(Audios, i)) (s->*op)();
}

void DarvikCharacter_Part2::setCharacterLocalPosition(Vec3 p) {
    if (GameObject* c = Character.get())
        c->transform().setLocalPosition(p);
    else
        log().warn(fmt::format("{} on {}: move skipped: no {}", className(*this), gameObject().path(),
                               UMBRA_NAME_OF(Character)));
}

void DarvikCharacter_Part2::emptyElement(const void* list, int i) const {
    log().error(fmt::format("{} on {}: {} element {} refers to no object; the step is skipped",
                            className(*this), gameObject().path(), sceneFieldName(*this, list), i));
}

} // namespace umbra
