#include "game/chapter_state/SceneArray.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/ScenePictures.h"

namespace umbra {

namespace {

constexpr int kFound = 1, kInSlot = 2, kSelected = 3, kWoodUsed = 4, kUsed = 5;

} // namespace

// The found items are the wood, rope and boat that a touch takes while the hero stands at them.
void DarvikCharacter::pickUp(int& item, int& itemNumber, int toDestroy) {
    if (ClickBox != 1) return;
    item = kFound;
    ObjectInSceneToDestroy = toDestroy;
    itemNumber = ObjectExistingNumber;
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PickingUp, true);
    invoke("ObtainedItem", 0.01);
    invoke("TouchSfx", 0.01);
    invoke("Destroy", 0.05);
    invoke("Movement", 2);
}

void DarvikCharacter::Wood1Obtained() {
    pickUp(Wood1, Wood1Number, 0);
}

void DarvikCharacter::Rope1Obtained() {
    pickUp(Rope1, Rope1Number, 1);
}

void DarvikCharacter::BoatObtained() {
    pickUp(Boat, BoatNumber, 3);
}

void DarvikCharacter::knifeObtained() {
    Knife1 = kFound;
    ObjectInSceneToDestroy = 0;
    invoke("ObtainedItem", 0.01);
}

void DarvikCharacter::ObtainedItem() {
    const int slot = ObjectExistingNumber;
    auto place = [&](int& item, int picture) {
        if (item != kFound) return;
        setSlotPicture(slot, picture);
        item = kInSlot;
    };
    place(Wood1, kWoodPicture);
    place(Rope1, kRopePicture);
    place(Boat, kBoatPicture);
    place(Knife1, kKnifePicture);
    showSlot(slot);
    ++ObjectExistingNumber;
}

void DarvikCharacter::selectSlot(int slot) {
    auto select = [&](int& item, int itemNumber, int picture) {
        if (itemNumber != slot || item != kInSlot) return;
        setSlotPicture(slot, picture);
        item = kSelected;
    };
    select(Wood1, Wood1Number, kWoodSelected);
    select(Rope1, Rope1Number, kRopeSelected);
    select(Boat, BoatNumber, kBoatSelected);
    select(Knife1, Knife1Number, kKnifeSelected);
    playTouch();
}

void DarvikCharacter::deselectSlot(int slot) {
    auto deselect = [&](int& item, int itemNumber, int picture) {
        if (itemNumber != slot || item != kSelected) return;
        setSlotPicture(slot, picture);
        item = kInSlot;
    };
    deselect(Wood1, Wood1Number, kWoodPicture);
    deselect(Rope1, Rope1Number, kRopePicture);
    deselect(Boat, BoatNumber, kBoatPicture);
    deselect(Knife1, Knife1Number, kKnifePicture);
    playTouch();
}

// A selection lasts 3 s.
void DarvikCharacter::ObtainedItemsToSelect_0() {
    selectSlot(0);
    invoke("ObtainedItemsDeSelect_0", 3);
}

void DarvikCharacter::ObtainedItemsToSelect_1() {
    selectSlot(1);
    invoke("ObtainedItemsDeSelect_1", 3);
}

void DarvikCharacter::ObtainedItemsToSelect_2() {
    selectSlot(2);
    invoke("ObtainedItemsDeSelect_2", 3);
}

void DarvikCharacter::ObtainedItemsDeSelect_0() {
    deselectSlot(0);
}

void DarvikCharacter::ObtainedItemsDeSelect_1() {
    deselectSlot(1);
}

void DarvikCharacter::ObtainedItemsDeSelect_2() {
    deselectSlot(2);
}

void DarvikCharacter::startUse() {
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PickingUp, true);
    invoke("Movement", 2);
    playTouch();
}

// Uses the selected item: the boat, else the wood, else the rope once the wood is in place. After
// the wood or the boat the next found item goes into slot 0 again.
void DarvikCharacter::BoatWoodButton() {
    if (Boat == kSelected) {
        startUse();
        showObject(5);
        hideObject(6);
        hideSlot(0);
        Boat = kUsed;
        ObjectExistingNumber = 0;
    } else if (Wood1 == kSelected) {
        startUse();
        ObjectNumber = 2;
        invoke("ObjectsInTheScenEnable", 0.1);
        Wood1 = kWoodUsed;
        hideSlot(Wood1Number);
        ObjectExistingNumber = 0;
    } else if (Wood1 == kWoodUsed && Rope1 == kSelected) {
        startUse();
        hideObject(2);
        Rope1 = kUsed;
        hideSlot(Rope1Number);
        ObjectNumber = 3;
        invoke("ObjectsInTheScenEnable", 0.1);
    }
}

void DarvikCharacter::TouchSfx() {
    playTouch();
}

void DarvikCharacter::showSlot(int slot) {
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, slot, "shown");
    if (const auto* button = sceneElement(ObjectExisting, slot, *this)) setObjectActive(*button, true);
}

void DarvikCharacter::hideSlot(int slot) {
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, slot, "hidden");
    if (const auto* button = sceneElement(ObjectExisting, slot, *this)) setObjectActive(*button, false);
}

void DarvikCharacter::setSlotPicture(int slot, int picture) {
    const auto* button = sceneElement(ObjectExisting, slot, *this);
    const std::string* sprite = sceneElement(ObjectExistingSprits, picture, *this);
    if (button && sprite)
        if (Button* b = button->get()) setPicture(b->gameObject(), *sprite);
}

} // namespace umbra
