/*
 * Builds Android intents through the bridge, one Java call at a time: construct, fill in, and
 * start the activity last. No BridgeError is caught here, so a failure at any step leaves the
 * function and skips the remaining calls; callers must handle it.
 */
#include "game/links/Intents.h"

namespace umbra::links {

namespace {
constexpr std::string_view kIntent = "android.content.Intent";
constexpr std::string_view kUri = "android.net.Uri";

using android::JavaValue;
// JavaValue holds a std::string, and a string_view does not convert to one implicitly.
std::string str(std::string_view s) {
    return std::string(s);
}
} // namespace

void sendShareIntent(android::Bridge& bridge, const ShareMessage& message) {
    android::JavaObject intent = bridge.construct(kIntent, {});
    bridge.call(intent, "setAction", {bridge.getStatic(kIntent, "ACTION_SEND")});
    bridge.call(intent, "setType", {str("text/plain")});
    bridge.call(intent, "putExtra", {bridge.getStatic(kIntent, "EXTRA_SUBJECT"), message.subject});
    bridge.call(intent, "putExtra", {bridge.getStatic(kIntent, "EXTRA_TEXT"), message.text});
    android::JavaObject activity = bridge.hostActivity();
    // The chooser wraps the finished intent in a second one, and that second one is what gets
    // started.
    JavaValue chooser = bridge.callStatic(kIntent, "createChooser", {intent, str(kShareChooserTitle)});
    bridge.call(activity, "startActivity", {android::asObject(chooser, "Intent.createChooser")});
}

void sendRatingIntent(android::Bridge& bridge, RatingStore store, std::string_view dataAddress) {
    android::JavaObject intent = bridge.construct(kIntent, {});
    // The action name is only a field name; its value is read from the Intent class on the next
    // line.
    std::string_view action = store == RatingStore::CafeBazaar ? "ACTION_EDIT" : "ACTION_VIEW";
    bridge.call(intent, "setAction", {bridge.getStatic(kIntent, action)});
    JavaValue uri = bridge.callStatic(kUri, "parse", {str(dataAddress)});
    bridge.call(intent, "setData", {android::asObject(uri, "Uri.parse")});
    // Ties the intent to that store's app; for another store Android picks among the apps that
    // accept the address.
    if (store == RatingStore::CafeBazaar) bridge.call(intent, "setPackage", {str(kBazaarAppPackage)});
    bridge.call(bridge.hostActivity(), "startActivity", {intent});
}

} // namespace umbra::links
