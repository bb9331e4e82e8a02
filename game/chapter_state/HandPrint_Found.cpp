#include "game/chapter_state/HandPrint_Found.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/saved_state/SavedState.h"

#include <fmt/format.h>

namespace umbra {

namespace {
constexpr int kAllPrints = 5;
} // namespace

// The count rises on every call, whatever the number: each print is hidden once found, so it cannot be
// taken twice.
void HandPrint_Found::Hand_Print_Save(int Hand_Print_Number) {
    SavedState save(game().store());
    if (auto key = keys::handPrintFound(Hand_Print_Number)) save.set(*key, 1);
    Text* text = HandPrint_Number.get();
    int count = 1;
    if (save.get(keys::All_Hands_Print_Found) == 0) {
        save.set(keys::All_Hands_Print_Found, 1);
        if (text) text->text = "1/5";
    } else {
        count = saturatingAdd(save.get(keys::All_Hands_Print_Found), 1);
        save.set(keys::All_Hands_Print_Found, count);
        // Past five the text keeps its last value.
        if (text && count >= 2 && count <= kAllPrints) text->text = fmt::format("{}/5", count);
    }
    log().debug(fmt::format("{} : {}", keys::All_Hands_Print_Found.name, count));
    if (count == kAllPrints) {
        UMBRA_INVOKE(HandPrint_Canvas_Show, 1.4);
        save.set(keys::All_Hand_Print_Found, 1);
    }
    UMBRA_INVOKE(HandPrint_Animation_Show, 1.4);
}

// The fifth print shows the all-found canvas in place of the animation.
void HandPrint_Found::HandPrint_Animation_Show() {
    if (SavedState(game().store()).get(keys::All_Hands_Print_Found) != kAllPrints)
        HandPrint_Found_Animation.show();
}

void HandPrint_Found::HandPrint_Canvas_Show() {
    HandPrint_Text_Canvas.show();
}

} // namespace umbra
