#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// What an empty found-object slot holds. A slot key that was never written reads "", which is not
// empty: it counts as occupied by nothing nameable.
inline constexpr std::string_view kEmptySlot = "null";

// The found-objects panel: four inventory slots kept in the saved keys "ButtonStatus0" to
// "ButtonStatus3", the use of an object at the place the hero stands, and the objective hint.
class FoundObjects : public Script {
public:
    ObjectRef FoundObjectCanvas;
    ObjectRef OpenBackPackButton;
    std::vector<ComponentRef<Button>> ObjectsButtons;
    std::vector<std::string> ObjectsImages;
    std::string NoObject;
    std::vector<ComponentRef<FrameAnimator>> WrongButtonSelect;
    std::vector<ObjectRef> FullObjectAfterSelect;
    std::vector<ObjectRef> SemiObjectBeforeSelect;
    std::vector<ObjectRef> OpenedObjectCanvas;
    std::vector<ComponentRef<AudioSource>> SetObjectsSound;
    ComponentRef<Text> Target_Help_Text;
    // Place selectors: 1 while the hero is at the place, set by the scene; not saved.
    int WaterWell = 0;
    int UnderTheTable = 0;
    int FenceLock = 0;
    int TrianglePlaceNumber = 0;
    int CircleSymbolPlace = 0;
    int DeskDrawerSelect = 0;
    int GuardingDoorCardReaderSelect = 0;
    int ClosetLockSelect = 0;
    int ServerDoorCardReaderSelect = 0;
    int ControllDoorCardReaderSelect = 0;
    int Monitor_Server_On = 0;

    void start() override;
    // Redraws the slot pictures from the saved slots.
    void update() override;

    void WaterWellSelect(int set);
    void UnderTheTableSelect(int set);
    void FenceLockSelect(int set);
    void TrianglePlaceSelect(int set);
    void CircleSymbolPuzzle(int set);
    void DrawerInInformationRoom(int set);
    void GuardingDoorCardReader(int set);
    void ClosetInGuardingRoom(int set);
    void ServerDoorCardReader(int set);
    void ControllDoorCardReader(int set);
    void Information_Monitor(int set);

    // Stores a picked-up object by its object code (0-10).
    void FoundObjects_Save(int Object_Code);
    // Use the object of slot 0, 1 or 3 at the place the hero stands; slot 2 has no use.
    void Button0_Select();
    void Button1_Select();
    void Button3_Select();
    void Invoke_Off_FoundObjects_Canvas();

    // The scene must give every element the uses above reach; empty when it does.
    static std::string problem(const FoundObjects& panel);

private:
    void setSlotPicture(int slot, int picture);
    void setSlotPicture(int slot, const std::string& picture);
    void redraw(int slot, const std::string& content);
    void closePanel();
    void wrongSelect(int slot);
    // Shows, hides and sounds what the use `u` of the table in FoundObjects.cpp names, then closes the
    // panel.
    void apply(int u);
    // The rows shared by slots 0 and 1: the crowbar, the rank-2 card, the rest-room key and the
    // rank-3 card.
    void useCommonObjects(int slot);

public:
    static void describe(ClassBuilder<FoundObjects>& b) {
        b.UMBRA_FIELD(FoundObjectCanvas)
            .UMBRA_FIELD(OpenBackPackButton)
            .UMBRA_FIELD(ObjectsButtons)
            .UMBRA_FIELD(ObjectsImages)
            .UMBRA_FIELD(NoObject)
            .UMBRA_FIELD(WrongButtonSelect)
            .UMBRA_FIELD(FullObjectAfterSelect)
            .UMBRA_FIELD(SemiObjectBeforeSelect)
            .UMBRA_FIELD(OpenedObjectCanvas)
            .UMBRA_FIELD(SetObjectsSound)
            .UMBRA_FIELD(Target_Help_Text)
            .UMBRA_FIELD(WaterWell)
            .UMBRA_FIELD(UnderTheTable)
            .UMBRA_FIELD(FenceLock)
            .UMBRA_FIELD(TrianglePlaceNumber)
            .UMBRA_FIELD(CircleSymbolPlace)
            .UMBRA_FIELD(DeskDrawerSelect)
            .UMBRA_FIELD(GuardingDoorCardReaderSelect)
            .UMBRA_FIELD(ClosetLockSelect)
            .UMBRA_FIELD(ServerDoorCardReaderSelect)
            .UMBRA_FIELD(ControllDoorCardReaderSelect)
            .UMBRA_FIELD(Monitor_Server_On)
            .UMBRA_METHOD(WaterWellSelect)
            .UMBRA_METHOD(UnderTheTableSelect)
            .UMBRA_METHOD(FenceLockSelect)
            .UMBRA_METHOD(TrianglePlaceSelect)
            .UMBRA_METHOD(CircleSymbolPuzzle)
            .UMBRA_METHOD(DrawerInInformationRoom)
            .UMBRA_METHOD(GuardingDoorCardReader)
            .UMBRA_METHOD(ClosetInGuardingRoom)
            .UMBRA_METHOD(ServerDoorCardReader)
            .UMBRA_METHOD(ControllDoorCardReader)
            .UMBRA_METHOD(Information_Monitor)
            .UMBRA_METHOD(FoundObjects_Save)
            .UMBRA_METHOD(Button0_Select)
            .UMBRA_METHOD(Button1_Select)
            .UMBRA_METHOD(Button3_Select)
            .UMBRA_METHOD(Invoke_Off_FoundObjects_Canvas)
            .validate(&FoundObjects::problem);
    }
};

} // namespace umbra
