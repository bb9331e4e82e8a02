/*
 * Takes the hero's items from the scene into slots and lets him select and use them. Each item has
 * a state number, and ObjectExistingNumber is the next slot to fill. A pick-up marks the item as
 * found, and the delayed ObtainedItem then draws it in that slot and moves the counter on.
 * Touching a slot selects its item for a short while, and BoatWoodButton acts only on an item that
 * is selected at that moment.
 */
#include "game/chapter_state/SceneArray.h"
#include "game/hero/ComponentObjects.h"
#include "game/hero/DarvikCharacter.h"
#include "game/hero/ScenePictures.h"

namespace umbra {

namespace {

// An item goes from found to in slot, then back and forth between in slot and selected until it is
// used. The wood has a used state of its own, which BoatWoodButton tests before it lets the rope
// work.
constexpr int kFound = 1, kInSlot = 2, kSelected = 3, kWoodUsed = 4, kUsed = 5;

} // namespace

// The found items are the wood, rope and boat that a touch takes while the hero stands at them.
void DarvikCharacter::pickUp(int& item, int& itemNumber, LevelOneObject toDestroy) {
    if (ClickBox != 1) return;
    item = kFound;
    ObjectInSceneToDestroy = at(toDestroy);
    // The slot is noted now, before ObtainedItem moves the counter on. With the counter at 1, the
    // item remembers slot 1 and the counter then becomes 2.
    itemNumber = ObjectExistingNumber;
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PickingUp, true);
    UMBRA_INVOKE(ObtainedItem, 0.01);
    UMBRA_INVOKE(TouchSfx, 0.01);
    // Destroy comes after ObtainedItem, 0.05 s against 0.01 s, and the call to Movement waits 2 s
    // from the touch.
    UMBRA_INVOKE(Destroy, 0.05);
    UMBRA_INVOKE(Movement, 2);
}

void DarvikCharacter::Wood1Obtained() {
    pickUp(Wood1, Wood1Number, LevelOneObject::Wood);
}

void DarvikCharacter::Rope1Obtained() {
    pickUp(Rope1, Rope1Number, LevelOneObject::Rope);
}

void DarvikCharacter::BoatObtained() {
    pickUp(Boat, BoatNumber, LevelOneObject::Boat);
}

void DarvikCharacter::knifeObtained() {
    Knife1 = kFound;
    ObjectInSceneToDestroy = at(LevelOneObject::Wood);
    UMBRA_INVOKE(ObtainedItem, 0.01);
}

void DarvikCharacter::ObtainedItem() {
    const int slot = ObjectExistingNumber;
    auto place = [&](int& item, int picture) {
        // Only a newly found item is drawn; those already in a slot, selected or used keep their
        // state and picture.
        if (item != kFound) return;
        setSlotPicture(slot, picture);
        item = kInSlot;
    };
    place(Wood1, kWoodPicture);
    place(Rope1, kRopePicture);
    place(Boat, kBoatPicture);
    place(Knife1, kKnifePicture);
    showSlotAt(slot);
    ++ObjectExistingNumber;
}

void DarvikCharacter::selectSlot(Slot position) {
    const int slot = at(position);
    auto select = [&](int& item, int itemNumber, int picture) {
        // Both tests are needed, since a used item keeps its number. If the wood was used from
        // slot 0 and the rope then went into slot 0, both numbers are 0, but only the rope is in
        // state kInSlot.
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

void DarvikCharacter::deselectSlot(Slot position) {
    const int slot = at(position);
    auto deselect = [&](int& item, int itemNumber, int picture) {
        // An item used within its 3 s is no longer kSelected when the delayed call arrives, so it
        // is not put back into the slot.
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
    selectSlot(Slot::First);
    UMBRA_INVOKE(ObtainedItemsDeSelect_0, 3);
}

void DarvikCharacter::ObtainedItemsToSelect_1() {
    selectSlot(Slot::Second);
    UMBRA_INVOKE(ObtainedItemsDeSelect_1, 3);
}

void DarvikCharacter::ObtainedItemsToSelect_2() {
    selectSlot(Slot::Third);
    UMBRA_INVOKE(ObtainedItemsDeSelect_2, 3);
}

void DarvikCharacter::ObtainedItemsDeSelect_0() {
    deselectSlot(Slot::First);
}

void DarvikCharacter::ObtainedItemsDeSelect_1() {
    deselectSlot(Slot::Second);
}

void DarvikCharacter::ObtainedItemsDeSelect_2() {
    deselectSlot(Slot::Third);
}

void DarvikCharacter::startUse() {
    if (auto* anim = skeletonAnimation.get()) anim->setAnimation(PickingUp, true);
    UMBRA_INVOKE(Movement, 2);
    playTouch();
}

// Uses the selected item: the boat, else the wood, else the rope once the wood is in place. After
// the wood or the boat the next found item goes into slot 0 again.
void DarvikCharacter::BoatWoodButton() {
    if (Boat == kSelected) {
        startUse();
        showObject(LevelOneObject::BoatOnSea);
        hideObject(LevelOneObject::Sea);
        hideSlot(Slot::First);
        Boat = kUsed;
        // Example of the same reset in the wood branch: wood in slot 0 and rope in slot 1 leave
        // the counter at 2. Using the wood sets it to 0, so a boat found later goes into slot 0,
        // even with the rope still in slot 1.
        ObjectExistingNumber = at(Slot::First);
    } else if (Wood1 == kSelected) {
        startUse();
        ObjectNumber = at(LevelOneObject::Plank);
        UMBRA_INVOKE(ObjectsInTheScenEnable, 0.1);
        Wood1 = kWoodUsed;
        hideSlotAt(Wood1Number);
        ObjectExistingNumber = at(Slot::First);
    } else if (Wood1 == kWoodUsed && Rope1 == kSelected) {
        startUse();
        hideObject(LevelOneObject::Plank);
        Rope1 = kUsed;
        hideSlotAt(Rope1Number);
        // Using the rope brings the boat into the scene, where BoatObtained can take it. The
        // counter is left alone in this branch.
        ObjectNumber = at(LevelOneObject::Boat);
        UMBRA_INVOKE(ObjectsInTheScenEnable, 0.1);
    }
}

void DarvikCharacter::TouchSfx() {
    playTouch();
}

void DarvikCharacter::hideSlot(Slot position) {
    hideSlotAt(at(position));
}

void DarvikCharacter::showSlotAt(int slot) {
    // In a dry run the change is only noted and the button stays as it is.
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, slot, "shown");
    if (const auto* button = sceneElement(ObjectExisting, slot, *this)) setObjectActive(*button, true);
}

void DarvikCharacter::hideSlotAt(int slot) {
    if (dryRun_) return dryRun_->note(*this, &ObjectExisting, slot, "hidden");
    if (const auto* button = sceneElement(ObjectExisting, slot, *this)) setObjectActive(*button, false);
}

void DarvikCharacter::setSlotPicture(int slot, int picture) {
    // Nothing changes unless the slot, the picture and the button behind the slot are all found.
    const auto* button = sceneElement(ObjectExisting, slot, *this);
    const std::string* sprite = sceneElement(ObjectExistingSprits, picture, *this);
    if (button && sprite)
        if (Button* b = button->get()) setPicture(b->gameObject(), *sprite);
}

} // namespace umbra
