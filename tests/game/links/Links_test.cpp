/*
 * Drives the game's outgoing links on recording platforms and compares what would have reached the
 * system. On the desktop platform that is a list of opened addresses; on the device it is a
 * journal of Java calls in which objects appear as numbers. Store pages and the rating of episode
 * two pick a store from the saved flavour keys, while the other links have a fixed target. The
 * bridge can be made to fail at one method, which shows how rating and sharing end when no app
 * takes the intent.
 */
#include "engine/core/Log.h"
#include "game/language/FarsiDisplayForm.h"
#include "game/links/LinkSettings.h"
#include "game/links/OutboundLinks.h"
#include "game/links/Rating.h"
#include "game/links/ShareButton_CafeBazaar.h"
#include "game/links/ShareButton_Myket.h"
#include "game/links/ShareTexts.h"
#include "game/menus/AlertMassageScene.h"
#include "tests/game/links/RecordingGame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace umbra::test {

using Lines = std::vector<std::string>;

TEST(StorePages, OpenByTheSavedFlavourMyketFirst) {
    const LinkSettings& s = linkSettings();
    struct Case {
        int cafeBazaar;
        int myket;
        Lines episodeOne; // Qorin_Part1_Url
        Lines developer;  // OtherGames
    };
    // With both keys set Myket wins. The value 2 opens nothing, so the keys have to be compared
    // with 1 and not merely tested for being non-zero.
    const Case cases[] = {
        {0, 1, {s.Part1_Myket_Page_Link}, {s.Myket_Developer_Page_Link}},
        {1, 0, {s.Part1_Bazaar_Page_Link}, {s.Bazaar_Developer_Page_Link}},
        {1, 1, {s.Part1_Myket_Page_Link}, {s.Myket_Developer_Page_Link}},
        {0, 0, {}, {}},
        {2, 2, {}, {}},
    };
    for (const Case& c : cases) {
        RecordingGame g;
        g.load(R"({"objects": [{"name": "Notice", "components": [{"type": "AlertMassageScene"}]}]})");
        // The notice writes the build's flavour when it starts; the case's keys come after.
        g.save.set(keys::CafeBazaar, c.cafeBazaar);
        g.save.set(keys::Myket, c.myket);
        g.script<AlertMassageScene>("/Notice").Qorin_Part1_Url();
        EXPECT_EQ(g.platform.opened, c.episodeOne) << c.cafeBazaar << "/" << c.myket;
        // The list keeps growing, so it is emptied to let the developer page be compared alone.
        g.platform.opened.clear();
        links::openDeveloperPage(g.game);
        EXPECT_EQ(g.platform.opened, c.developer) << c.cafeBazaar << "/" << c.myket;
    }
}

TEST(StorePages, FixedLinksOpenTheirSetting) {
    RecordingGame g;
    links::openAparatChannel(g.game);
    links::openYouTubeChannel(g.game);
    links::openOldBazaarPageOfEpisodeOne(g.game);
    links::openPeltoBazaarPage(g.game);
    const LinkSettings& s = linkSettings();
    // Comparing the whole list also shows that no call opened a second address.
    EXPECT_EQ(g.platform.opened, (Lines{s.Aparat_Channel_Link, s.YouTube_Channel_Link,
                                        s.Part1_Bazaar_Page_Link_Old, s.Pelto_Bazaar_Page_Link}));
}

TEST(Rating, OnTheDesktopEveryStoreEndsInTheLogLineAndOpensNothing) {
    RecordingGame g;
    // A flavour is needed because rateEpisodeTwo logs nothing when neither key is set, as the next
    // test checks.
    g.save.set(keys::Myket, 1);
    for (auto rate : {links::rateEpisodeTwo, links::rateEpisodeOneInBazaar, links::rateEpisodeOneInMyket}) {
        // The log outlives each call, so a line left by an earlier variant could otherwise satisfy
        // the check.
        log().clear();
        rate(g.game);
        EXPECT_TRUE(log().contains(links::kNoStoreAppLine));
    }
    EXPECT_TRUE(g.platform.opened.empty());
    EXPECT_EQ(links::kNoStoreAppLine, "bazaar or myket nasb nist!");
}

TEST(Rating, EpisodeTwoWithNeitherFlavourDoesNothingAndLogsNothing) {
    RecordingGame<RecordingDevice> g;
    log().clear();
    links::rateEpisodeTwo(g.game);
    // The full journal is checked instead of calls(), which would hide static field reads.
    EXPECT_TRUE(g.platform.bridge.journal.empty());
    EXPECT_TRUE(log().lines().empty());
}

TEST(Rating, OnADeviceEachVariantSendsItsStoresIntent) {
    const LinkSettings& s = linkSettings();
    // The bridge numbers new objects and static call results from 1, so the intent is #1 and the
    // parsed address #2, while #100 is the host activity. Setting the package ties the intent to
    // that one app.
    auto bazaar = [](const std::string& id) {
        return Lines{"new android.content.Intent() -> #1",
                     "#1.setAction(ACTION_EDIT)",
                     "android.net.Uri.parse(" + linkSettings().Bazaar_Rate_Link_Prefix + id + ") -> #2",
                     "#1.setData(#2)",
                     "#1.setPackage(com.farsitel.bazaar)",
                     "#100.startActivity(#1)"};
    };
    // No package is set here, so the address prefix alone has to lead Android to the store app.
    auto myket = [](const std::string& id) {
        return Lines{"new android.content.Intent() -> #1", "#1.setAction(ACTION_VIEW)",
                     "android.net.Uri.parse(" + linkSettings().Myket_Rate_Link_Prefix + id + ") -> #2",
                     "#1.setData(#2)", "#100.startActivity(#1)"};
    };
    struct Case {
        const char* name;
        void (*rate)(Game&);
        int cafeBazaar;
        int myket;
        Lines calls;
    };
    // With both keys set, rating prefers Cafe Bazaar, the reverse of the store pages. The episode
    // one rows set only the other store's key, which shows that those two functions ignore the
    // flavour.
    const Case cases[] = {
        {"episode two, Myket build", links::rateEpisodeTwo, 0, 1, myket(s.Part2_Package_Id)},
        {"episode two, Cafe Bazaar build", links::rateEpisodeTwo, 1, 0, bazaar(s.Part2_Package_Id)},
        {"episode two, both keys: Cafe Bazaar first", links::rateEpisodeTwo, 1, 1,
         bazaar(s.Part2_Package_Id)},
        {"episode one in Cafe Bazaar, Myket build", links::rateEpisodeOneInBazaar, 0, 1,
         bazaar(s.Part1_Package_Id)},
        {"episode one in Myket", links::rateEpisodeOneInMyket, 1, 0, myket(s.Part1_Package_Id)},
    };
    for (const Case& c : cases) {
        RecordingGame<RecordingDevice> g;
        g.save.set(keys::CafeBazaar, c.cafeBazaar);
        g.save.set(keys::Myket, c.myket);
        log().clear();
        c.rate(g.game);
        EXPECT_EQ(g.platform.bridge.calls(), c.calls) << c.name;
        EXPECT_FALSE(log().contains(links::kNoStoreAppLine)) << c.name;
        EXPECT_TRUE(g.platform.opened.empty()) << c.name;
    }
}

TEST(Rating, ADeviceWithoutTheStoreAppWritesTheLogLine) {
    RecordingGame<RecordingDevice> g;
    g.save.set(keys::CafeBazaar, 1);
    // The earlier steps succeed and the last one throws, so rateEpisodeTwo itself has to turn the
    // exception into the log line.
    g.platform.bridge.failOn = "startActivity";
    log().clear();
    links::rateEpisodeTwo(g.game);
    EXPECT_TRUE(log().contains(links::kNoStoreAppLine));
    // A failed rating must not fall back to opening a web address.
    EXPECT_TRUE(g.platform.opened.empty());
}

// Holds what differs between the two buttons. The general template has no body, so a button added
// to the type list does not compile until it has a specialisation.
template <class T> struct ShareTraits;
template <> struct ShareTraits<ShareButton_CafeBazaar> {
    static constexpr const char* name = "ShareButton_CafeBazaar";
    static std::string subject() { return std::string(links::kInvitationFa); }
    static std::string text() {
        return std::string(links::kInvitationFa) + linkSettings().Part2_Bazaar_Page_Link;
    }
};
template <> struct ShareTraits<ShareButton_Myket> {
    static constexpr const char* name = "ShareButton_Myket";
    // Only this subject goes through toDisplayForm; the shared text and the other button's subject
    // are expected as stored.
    static std::string subject() { return toDisplayForm(links::kMyketSubjectFa); }
    static std::string text() {
        return std::string(links::kInvitationFa) + linkSettings().Part2_Myket_Page_Link;
    }
};

template <class T> class ShareButton : public ::testing::Test {
protected:
    RecordingGame<RecordingDevice> g;
    T* share = nullptr;

    void SetUp() override {
        // In a format string a doubled brace stands for one literal brace, so the lone {} is the
        // only slot, and the component type goes there.
        g.load(fmt::format(
            R"({{"objects": [{{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [
            {{"name": "Share", "position": [200, 200], "size": [200, 100], "components": [
                {{"type": "Image"}}, {{"type": "Button"}}, {{"type": "{}", "shareButton": "/Canvas/Share"}}]}}]}}]}})",
            ShareTraits<T>::name));
        share = &g.template script<T>("/Canvas/Share");
    }
    // Counts attempts, including failed ones, because the bridge writes the line before it throws.
    long sheetsOpened() const {
        const Lines calls = g.platform.bridge.calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.starts_with("#100.startActivity("); });
    }
    // The frame after the change gives code that checks focus once per frame a chance to see it.
    void reportFocus(bool focused) {
        g.game.setFocus(focused);
        g.frames(1);
    }
};

using ShareButtons = ::testing::Types<ShareButton_CafeBazaar, ShareButton_Myket>;
TYPED_TEST_SUITE(ShareButton, ShareButtons);

TYPED_TEST(ShareButton, SendsThePlainTextShareThroughAChooser) {
    // The fixture is a base class that depends on the type parameter, so its members are found
    // only through this.
    this->g.press("/Canvas/Share");
    // The chooser wraps intent #1 and becomes #2, and #2 has to be the one started for the player
    // to get a choice of apps.
    EXPECT_EQ(
        this->g.platform.bridge.calls(),
        (Lines{"new android.content.Intent() -> #1", "#1.setAction(ACTION_SEND)", "#1.setType(text/plain)",
               "#1.putExtra(EXTRA_SUBJECT, " + ShareTraits<TypeParam>::subject() + ")",
               "#1.putExtra(EXTRA_TEXT, " + ShareTraits<TypeParam>::text() + ")",
               "android.content.Intent.createChooser(#1, Share your high score) -> #2",
               "#100.startActivity(#2)"}));
}

TYPED_TEST(ShareButton, PressesWhileSharingAreIgnoredUntilTheGameHasFocusAgain) {
    this->g.press("/Canvas/Share");
    // Calls setFocus directly, since reportFocus would also run a frame between the two presses.
    this->g.game.setFocus(false); // the share sheet takes the screen at once
    this->g.press("/Canvas/Share");
    EXPECT_EQ(this->sheetsOpened(), 1);
    // Time alone must not end the share, however many frames pass without focus.
    this->g.frames(30);
    EXPECT_TRUE(this->share->isProcessing) << "no focus report yet";

    this->reportFocus(false); // the share sheet takes the screen
    EXPECT_TRUE(this->share->isProcessing);
    this->reportFocus(true);
    EXPECT_FALSE(this->share->isProcessing);

    this->g.press("/Canvas/Share");
    EXPECT_EQ(this->sheetsOpened(), 2);
}

TYPED_TEST(ShareButton, WithFocusAlreadyReportedTheShareClearsOnTheNextFrame) {
    // Focus is lost and regained beforehand, so the share starts with the game already known to
    // have it.
    this->reportFocus(false);
    this->reportFocus(true);
    // Called directly and not through a press, so the flag can be read before a frame runs.
    this->share->ShareText();
    EXPECT_TRUE(this->share->isProcessing);
    this->g.frames(1);
    EXPECT_FALSE(this->share->isProcessing);
    this->share->ShareText();
    EXPECT_EQ(this->sheetsOpened(), 2);
}

TYPED_TEST(ShareButton, OutsideADeviceOnlyTheFocusWaitRuns) {
    // The platform still offers a bridge, so the button has to go by onDevice and not by whether a
    // bridge exists.
    this->g.platform.device = false;
    this->g.press("/Canvas/Share");
    EXPECT_TRUE(this->g.platform.bridge.journal.empty());
    EXPECT_TRUE(this->share->isProcessing);
    this->reportFocus(false);
    this->reportFocus(true);
    EXPECT_FALSE(this->share->isProcessing);
}

TYPED_TEST(ShareButton, AFailedIntentStillEndsTheShareWhenFocusReturns) {
    this->g.platform.bridge.failOn = "startActivity";
    this->g.press("/Canvas/Share");
    // The flag is still set although no sheet opened. Its release has to depend on focus and not
    // on the intent's success, or one failure would leave the button ignoring presses.
    EXPECT_TRUE(this->share->isProcessing);
    this->reportFocus(false);
    this->reportFocus(true);
    EXPECT_FALSE(this->share->isProcessing);
}

} // namespace umbra::test
