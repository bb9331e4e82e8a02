#pragma once

#include "engine/animation/FrameAnimator.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

#include <cstddef>
#include <string>
#include <vector>

namespace umbra {

// Five sun symbols that each travel top -> middle -> bottom -> middle -> top, one step a press; or, in
// the slider form, four sliders. The right arrangement shows the button that stands for the solution.
class SunSymbolPuzzle : public Script {
public:
    static constexpr std::size_t kSymbols = 5;
    static constexpr std::size_t kSliders = 4;

    // One animation controller a symbol, 0..4; receives the move triggers.
    std::vector<ComponentRef<FrameAnimator>> SunSymbol;
    // Each symbol's place in its cycle: 0 top, 1 middle on the way down, 2 bottom, 3 middle on the way
    // up. Created all 0 when the scene starts.
    std::vector<int> SymbolMoveNumber;
    // The slider form's sliders 0..3, values 0-1.
    std::vector<ComponentRef<Slider>> Symbole_Slider;
    ObjectRef SlovedPuzzleButton;

    void start() override;
    // Bound to symbol i's button with i = 0..4.
    void SymbolMove(int SymbolNumber);
    // Bound to the value-changed event of the sliders.
    void SymbolSlider_Move();

    // What the scene must hold for the form it uses, or an empty string.
    std::string problem() const;

    static void describe(ClassBuilder<SunSymbolPuzzle>& b) {
        b.UMBRA_FIELD(SunSymbol)
            .UMBRA_FIELD(Symbole_Slider)
            .UMBRA_FIELD(SlovedPuzzleButton)
            .UMBRA_METHOD(SymbolMove)
            .UMBRA_METHOD(SymbolSlider_Move)
            .validate(&SunSymbolPuzzle::problem);
    }
};

} // namespace umbra
