#include "game/chapter_state/FoundObjects.h"

#include "engine/core/Game.h"
#include "game/chapter_state/KeyTrace.h"
#include "game/chapter_state/SceneArray.h"

#include <algorithm>
#include <array>
#include <optional>

namespace umbra {

namespace {

struct FoundObject {
    std::string_view name; // what its slot key holds
    std::optional<keys::IntKey> flag;
    int picture;
};

// By object code, the argument of FoundObjects_Save. The rest-room key shares the fence key's picture.
constexpr auto kObjects = std::to_array<FoundObject>({
    {"WaterWellHandle", std::nullopt, 0},
    {"Lighter", keys::LighterFounded, 1},
    {"FenceKey", keys::FenceKeyFounded, 2},
    {"TriangleSymbol", keys::TriangelSymbolFounded, 3},
    {"CircleSymbol", keys::CircleSymbolFounded, 4},
    {"SquareSymbol", keys::SquareSymbolFounded, 5},
    {"Crowbar", keys::CrowbarFounded, 6},
    {"RestRoomKey", keys::RestRoomKeyFounded, 2},
    {"CardRank2", keys::CardRank2Founded, 7},
    {"CardRank3", keys::CardRank3Founded, 8},
    {"FloppyDisk", keys::FloppyDiskFounded, 9},
});

constexpr int kFloppyDisk = 10;
constexpr int kFloppyDiskSlot = 3;
// The one scene where the rank-2 card opens its door from inside the panel's own objects.
constexpr int kGuardingRoomScene = 23;

// A name the slots redraw every frame with its picture, and the slots that do (bit n: slot n). A slot
// holding a name it does not redraw keeps the picture it was given when the object was stored.
struct Redrawn {
    std::string_view name;
    int picture;
    unsigned slots;
};

constexpr unsigned kFirstTwoSlots = 0b0011, kSecondSlot = 0b0010, kFloppySlot = 1u << kFloppyDiskSlot;
constexpr auto kRedrawn = std::to_array<Redrawn>({{"WaterWellHandle", 0, kFirstTwoSlots},
                                                  {"Lighter", 1, kFirstTwoSlots},
                                                  {"FenceKey", 2, kFirstTwoSlots},
                                                  {"TriangleSymbol", 3, kFirstTwoSlots},
                                                  {"RestRoomKey", 2, kFirstTwoSlots},
                                                  {"Crowbar", 6, kFirstTwoSlots},
                                                  {"CardRank2", 7, kFirstTwoSlots},
                                                  {"CardRank3", 8, kFirstTwoSlots},
                                                  {"CircleSymbol", 4, kSecondSlot},
                                                  {"SquareSymbol", 5, kSecondSlot},
                                                  {"FloppyDisk", 9, kFloppySlot}});

// The panel's objects that a use at its place shows and hides, first to last of each array.
struct Span {
    int first = 0;
    int last = -1; // none when below first
};

// What one use at a place does to the panel: the after-objects it shows, the before-objects it hides
// (after the showing, or before it), and the sound it plays (-1: none). The panel's arrays must reach
// the highest index that any row names.
struct PanelUse {
    Span full;
    Span semi;
    bool hidesFirst;
    int sound;
};

enum Use {
    HandleOnWell,
    LighterUnderTable,
    KeyInFence,
    TriangleInPlace,
    CircleInPlace,
    AtPlace,
    CardInGuardingRoom,
    KeyInCloset,
    DiskInMonitor,
    kUses
};

// AtPlace is use U of the card readers, the drawer and the server door.
constexpr std::array<PanelUse, kUses> kPanelUses{{
    {{0, 1}, {0, 0}, false, -1},
    {{0, 1}, {0, 0}, false, 1},
    {{2, 4}, {1, 2}, false, 1},
    {{2, 5}, {1, 1}, false, 2},
    {{0, 0}, {0, 0}, false, 0},
    {{0, 1}, {0, 1}, true, 0},
    {{2, 3}, {2, 3}, true, 1},
    {{0, 1}, {0, 1}, true, -1},
    {{5, 5}, {}, false, 3},
}};

std::optional<int> pictureOf(int slot, const std::string& name) {
    for (const Redrawn& r : kRedrawn)
        if (r.name == name && (r.slots >> slot & 1u)) return r.picture;
    return std::nullopt;
}

keys::StringKey slotKey(int slot) {
    return keys::ButtonStatusSlots[std::size_t(slot)];
}

} // namespace

void FoundObjects::start() {
    SavedState save(game().store());
    traceKey(save, keys::WaterWellHandle);
    traceKey(save, keys::TriangleSymbol);
    for (keys::StringKey slot : keys::ButtonStatusSlots)
        traceKey(save, slot);
    if (Text* text = Target_Help_Text.get()) text->text = save.get(keys::Target_Help);
}

// A panel built with fewer slot buttons draws only those it has.
void FoundObjects::update() {
    SavedState save(game().store());
    for (int slot = 0; slot < int(std::min<std::size_t>(ObjectsButtons.size(), 4)); ++slot)
        redraw(slot, save.get(slotKey(slot)));
}

void FoundObjects::redraw(int slot, const std::string& content) {
    if (content == kEmptySlot) {
        setSlotPicture(slot, NoObject);
        return;
    }
    if (std::optional<int> picture = pictureOf(slot, content)) setSlotPicture(slot, *picture);
}

void FoundObjects::setSlotPicture(int slot, int picture) {
    if (const std::string* p = sceneElement(ObjectsImages, picture, *this)) setSlotPicture(slot, *p);
}

void FoundObjects::setSlotPicture(int slot, const std::string& picture) {
    const ComponentRef<Button>* button = sceneElement(ObjectsButtons, slot, *this);
    if (!button || !button->get()) return;
    if (auto* image = (*button)->gameObject().getComponent<Image>()) image->picture = picture;
}

void FoundObjects::WaterWellSelect(int set) {
    if (set == 0 || set == 1) WaterWell = set;
}
void FoundObjects::UnderTheTableSelect(int set) {
    if (set == 0 || set == 1) UnderTheTable = set;
}
void FoundObjects::FenceLockSelect(int set) {
    if (set == 0 || set == 1) FenceLock = set;
}
void FoundObjects::TrianglePlaceSelect(int set) {
    if (set == 0 || set == 1) TrianglePlaceNumber = set;
}
void FoundObjects::CircleSymbolPuzzle(int set) {
    if (set == 0 || set == 1) CircleSymbolPlace = set;
}
void FoundObjects::DrawerInInformationRoom(int set) {
    if (set == 0 || set == 1) DeskDrawerSelect = set;
}
void FoundObjects::GuardingDoorCardReader(int set) {
    if (set == 0 || set == 1) GuardingDoorCardReaderSelect = set;
}
void FoundObjects::ClosetInGuardingRoom(int set) {
    if (set == 0 || set == 1) ClosetLockSelect = set;
}
void FoundObjects::ServerDoorCardReader(int set) {
    if (set == 0 || set == 1) ServerDoorCardReaderSelect = set;
}
void FoundObjects::ControllDoorCardReader(int set) {
    if (set == 0 || set == 1) ControllDoorCardReaderSelect = set;
}
void FoundObjects::Information_Monitor(int set) {
    if (set == 0 || set == 1) Monitor_Server_On = set;
}

void FoundObjects::FoundObjects_Save(int Object_Code) {
    if (Object_Code < 0 || Object_Code >= int(kObjects.size())) return;
    const FoundObject& object = kObjects[std::size_t(Object_Code)];
    SavedState save(game().store());
    if (object.flag) save.set(*object.flag, 1);
    log().debug(fmt::format("found {}", object.name));
    // The floppy disk has a slot of its own and replaces whatever slot 3 held.
    if (Object_Code == kFloppyDisk) {
        setSlotPicture(kFloppyDiskSlot, object.picture);
        save.set(slotKey(kFloppyDiskSlot), object.name);
        return;
    }
    // With all four slots taken the object is dropped from the panel; its flag stays written.
    for (int slot = 0; slot < int(keys::ButtonStatusSlots.size()); ++slot) {
        if (save.get(slotKey(slot)) != kEmptySlot) continue;
        setSlotPicture(slot, object.picture);
        save.set(slotKey(slot), object.name);
        if (Object_Code == 2 && slot == 0) save.set(keys::FenceKeyFounded, 1);
        return;
    }
}

void FoundObjects::Button0_Select() {
    SavedState save(game().store());
    auto holds = [&](std::string_view name) { return save.get(keys::ButtonStatus0) == name; };
    if (holds("WaterWellHandle")) {
        if (WaterWell == 1) {
            save.set(keys::ButtonStatus0, kEmptySlot);
            save.set(keys::WaterWellHandle, 0);
            save.set(keys::HandelOnWaterWell, 1);
            WaterWell = 0;
            apply(HandleOnWell);
        } else {
            wrongSelect(0);
        }
    }
    // The lighter lights the place under the table and stays in its slot.
    if (holds("Lighter")) {
        if (UnderTheTable == 1) {
            UnderTheTable = 0;
            apply(LighterUnderTable);
        } else {
            wrongSelect(0);
        }
    }
    // The triangle symbol at the well only leaves the panel; away from it the tap does nothing.
    if (holds("TriangleSymbol") && WaterWell == 1) {
        save.set(keys::ButtonStatus0, kEmptySlot);
        WaterWell = 0;
    }
    useCommonObjects(0);
}

void FoundObjects::Button1_Select() {
    SavedState save(game().store());
    auto holds = [&](std::string_view name) { return save.get(keys::ButtonStatus1) == name; };
    if (holds("FenceKey")) {
        if (FenceLock == 1) {
            save.set(keys::ButtonStatus1, kEmptySlot);
            save.set(keys::FenceUnlock, 1);
            apply(KeyInFence);
        } else {
            wrongSelect(1);
        }
    }
    if (holds("TriangleSymbol")) {
        if (TrianglePlaceNumber == 1) {
            save.set(keys::ButtonStatus1, kEmptySlot);
            save.set(keys::TriangleSetInPlace, 1);
            apply(TriangleInPlace);
        } else {
            wrongSelect(1);
        }
    }
    if (holds("CircleSymbol")) {
        if (CircleSymbolPlace == 1) {
            save.set(keys::ButtonStatus1, kEmptySlot);
            save.set(keys::CircleSetInPlace, 1);
            apply(CircleInPlace);
        } else {
            wrongSelect(1);
        }
    }
    useCommonObjects(1);
}

void FoundObjects::useCommonObjects(int slot) {
    SavedState save(game().store());
    const keys::StringKey key = slotKey(slot);
    auto holds = [&](std::string_view name) { return save.get(key) == name; };
    if (holds("Crowbar")) {
        if (DeskDrawerSelect == 1) {
            save.set(key, kEmptySlot);
            DeskDrawerSelect = 0;
            apply(AtPlace);
            save.set(keys::Desk_Drawer_Opened, 1);
        } else {
            wrongSelect(slot);
        }
    }
    // The rank-2 card opens a door and stays in its slot.
    if (holds("CardRank2")) {
        if (GuardingDoorCardReaderSelect == 1) {
            GuardingDoorCardReaderSelect = 0;
            if (game().currentSceneIndex() == kGuardingRoomScene) {
                apply(CardInGuardingRoom);
            } else {
                apply(AtPlace);
                save.set(keys::GuardingRoom_Opened, 1);
            }
        } else {
            wrongSelect(slot);
        }
    }
    if (holds("RestRoomKey")) {
        if (ClosetLockSelect == 1) {
            save.set(key, kEmptySlot);
            ClosetLockSelect = 0;
            apply(KeyInCloset);
            save.set(keys::ClosetInGuardingRoom_Opened, 1);
        } else {
            wrongSelect(slot);
        }
    }
    // The rank-3 card opens the server door and stays in its slot.
    if (holds("CardRank3")) {
        if (ServerDoorCardReaderSelect == 1) {
            ServerDoorCardReaderSelect = 0;
            apply(AtPlace);
        } else {
            wrongSelect(slot);
        }
    }
}

// Only the floppy disk has a use; it stays in its slot until the call-end scene empties it.
void FoundObjects::Button3_Select() {
    if (SavedState(game().store()).get(keys::ButtonStatus3) != "FloppyDisk") return;
    if (Monitor_Server_On == 1) {
        apply(DiskInMonitor);
    } else {
        wrongSelect(3);
    }
}

std::string FoundObjects::problem(const FoundObjects& panel) {
    // What the tables above reach: every slot, every picture an object or a slot's row names, and the
    // objects and sounds of every use.
    std::size_t pictures = 0, full = 0, semi = 0, sounds = 0;
    for (const FoundObject& o : kObjects)
        pictures = std::max(pictures, std::size_t(o.picture) + 1);
    for (const Redrawn& r : kRedrawn)
        pictures = std::max(pictures, std::size_t(r.picture) + 1);
    for (const PanelUse& use : kPanelUses) {
        full = std::max(full, std::size_t(use.full.last + 1));
        semi = std::max(semi, std::size_t(use.semi.last + 1));
        sounds = std::max(sounds, std::size_t(use.sound + 1));
    }
    struct Need {
        const void* list;
        std::size_t size;
        std::size_t least;
    };
    auto need = [](const auto& list, std::size_t least) { return Need{&list, list.size(), least}; };
    const Need needs[] = {
        need(panel.ObjectsButtons, keys::ButtonStatusSlots.size()),
        need(panel.ObjectsImages, pictures),
        need(panel.WrongButtonSelect, keys::ButtonStatusSlots.size()),
        need(panel.FullObjectAfterSelect, full),
        need(panel.SemiObjectBeforeSelect, semi),
        need(panel.SetObjectsSound, sounds),
    };
    for (const Need& n : needs)
        if (n.size < n.least)
            return fmt::format("{} has {} elements; the uses reach element {}, so give at least {}",
                               sceneFieldName(panel, n.list), n.size, n.least - 1, n.least);
    return {};
}

// Bound in the scenes; it has no effect.
void FoundObjects::Invoke_Off_FoundObjects_Canvas() {}

void FoundObjects::closePanel() {
    FoundObjectCanvas.hide();
    OpenBackPackButton.show();
}

void FoundObjects::wrongSelect(int slot) {
    if (const auto* animator = sceneElement(WrongButtonSelect, slot, *this))
        if (FrameAnimator* a = animator->get()) a->setTrigger("WrongSelect");
}

void FoundObjects::apply(int u) {
    const PanelUse& use = kPanelUses[std::size_t(u)];
    auto setSpan = [this](const std::vector<ObjectRef>& list, Span span, bool on) {
        for (int i = span.first; i <= span.last; ++i)
            if (const ObjectRef* o = sceneElement(list, i, *this)) o->setActive(on);
    };
    if (use.hidesFirst) setSpan(SemiObjectBeforeSelect, use.semi, false);
    setSpan(FullObjectAfterSelect, use.full, true);
    if (!use.hidesFirst) setSpan(SemiObjectBeforeSelect, use.semi, false);
    if (use.sound >= 0)
        if (const auto* sound = sceneElement(SetObjectsSound, use.sound, *this))
            if (AudioSource* s = sound->get()) s->play();
    closePanel();
}

} // namespace umbra
