#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"

namespace umbra {

// Shares the game from a button; presses are ignored from the press until the game has focus again
// (the player comes back from the share sheet).
class ShareButton_Myket : public Script {
public:
    ComponentRef<Button> shareButton;
    // As last reported by the focus hook; false until the first report.
    bool isFocus = false;
    bool isProcessing = false;

    void start() override;
    void onFocus(bool focused) override { isFocus = focused; }
    // The click of shareButton.
    void ShareText();
    Routine ShareTextInAnroid();

    static void describe(ClassBuilder<ShareButton_Myket>& b) {
        // ShareText is the click it adds to its own button, not a scene binding.
        b.UMBRA_FIELD(shareButton).UMBRA_DELAYED(ShareText).UMBRA_METHOD(ShareTextInAnroid);
    }
};

} // namespace umbra
