#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <string>

namespace umbra {

// A loose book or cable picture that follows the finger. Placing it is the piece script's business,
// by contact with its slot; a picture let go elsewhere stays where it was let go.
class DragAndDrop_Test : public Script {
public:
    // The object's own rectangle and image, fetched when the scene starts.
    Transform* rectTransform = nullptr;
    ComponentRef<umbra::Image> Image;
    // The image's colour when the scene started; a faded loose piece is drawn opaque while dragged.
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 0;
    ComponentRef<AudioSource> Pickup_Sound;
    ComponentRef<AudioSource> Putting_Sound;

    void start() override;
    bool takesPointer() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    std::string problem() const;

    static void describe(ClassBuilder<DragAndDrop_Test>& b) {
        b.UMBRA_FIELD(Pickup_Sound).UMBRA_FIELD(Putting_Sound).validate(&DragAndDrop_Test::problem);
    }
};

} // namespace umbra
