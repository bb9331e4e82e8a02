#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string>

namespace umbra {

// A loose mask that follows the finger and goes back home when it is let go unplaced.
class Movable_Masks : public Script {
public:
    // The object's own rectangle (twice) and image, fetched when the scene starts.
    Transform* rectTransform = nullptr;
    Transform* rectTransform_First = nullptr;
    ComponentRef<umbra::Image> Image;
    // The image's colour when the scene started.
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 0;
    // Set in the scene; nothing reads it.
    int Darvik_Sister_Mask_Founded = 0;
    // The marker whose position is the mask's home.
    ObjectRef Mask_First_Position;
    ComponentRef<AudioSource> Pickup_Sound;
    ComponentRef<AudioSource> Putting_Sound;

    void start() override;
    bool takesPointer() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    std::string problem() const;

    static void describe(ClassBuilder<Movable_Masks>& b) {
        b.UMBRA_FIELD(Darvik_Sister_Mask_Founded)
            .UMBRA_FIELD(Mask_First_Position)
            .UMBRA_FIELD(Pickup_Sound)
            .UMBRA_FIELD(Putting_Sound)
            .validate(&Movable_Masks::problem);
    }
};

} // namespace umbra
