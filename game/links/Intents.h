#pragma once

#include "game/links/AndroidBridge.h"

#include <string>
#include <string_view>

namespace umbra::links {

struct ShareMessage {
    std::string subject;
    std::string text;
};

enum class RatingStore { CafeBazaar, Myket };

// Only the Cafe Bazaar app may take its rating intent.
inline constexpr std::string_view kBazaarAppPackage = "com.farsitel.bazaar";
inline constexpr std::string_view kShareChooserTitle = "Share your high score";

// Opens the system's share sheet with a plain-text message. Throws android::BridgeError.
void sendShareIntent(android::Bridge& bridge, const ShareMessage& message);

// Opens the store app at `dataAddress` (its rating-link prefix and a package identifier).
// Throws android::BridgeError, for instance when the store app is not installed.
void sendRatingIntent(android::Bridge& bridge, RatingStore store, std::string_view dataAddress);

} // namespace umbra::links
