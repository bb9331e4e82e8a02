/*
 * Shares an invitation with the Myket page link when the button is clicked. start() connects the
 * click to ShareText(), which starts the routine unless isProcessing shows that one is still
 * running.
 */
#include "game/links/ShareButton_Myket.h"

#include "engine/core/Game.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/links/ClickListener.h"
#include "game/links/LinkSettings.h"
#include "game/links/ShareTexts.h"
#include "game/links/Sharing.h"

namespace umbra {

void ShareButton_Myket::start() {
    listenToClick(*this, shareButton, UMBRA_NAME_OF(ShareText));
}

void ShareButton_Myket::ShareText() {
    // A page link refused by the settings at launch leaves nothing to share.
    if (!isProcessing && !linkSettings().Part2_Myket_Page_Link.empty()) startRoutine(ShareTextInAnroid());
}

Routine ShareButton_Myket::ShareTextInAnroid() {
    isProcessing = true;
    std::string invitation(links::kInvitationFa);
    links::shareOnDevice(
        game(), {toDisplayForm(links::kMyketSubjectFa), invitation + linkSettings().Part2_Myket_Page_Link});
    // shareOnDevice() logs a BridgeError instead of passing it on, so the routine still gets here
    // and can clear isProcessing.
    co_await WaitUntil{[this] { return isFocus; }};
    isProcessing = false;
}

} // namespace umbra
