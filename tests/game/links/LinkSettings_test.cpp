/*
 * Exercises the reading of the link settings from JSON text and from disk. Two kinds of failure
 * are kept apart: a file that cannot be used throws LinkSettingsError, while a bad address is
 * noted in problems and the rest still loads. Apart from two bare texts, the error cases take one
 * valid text and spoil a single spot in it, so the message can be put down to that change.
 */
#include "game/links/LinkSettings.h"

#include <gtest/gtest.h>
#include <string>

namespace umbra::test {

namespace {

// The replacements below search for exact pieces of this text, in one case across a line break and
// eight spaces of indentation, so changing its spacing or order can break them.
const std::string kValid = R"({
    "storeFlavour": {"CafeBazaar": 0, "Myket": 1},
    "links": {
        "Part2_Package_Id": "com.umbravale.episode2",
        "Part1_Package_Id": "com.umbravale.episode1",
        "Part2_Bazaar_Page_Link": "https://cafebazaar.ir/app/com.umbravale.episode2",
        "Part2_Myket_Page_Link": "https://myket.ir/app/com.umbravale.episode2",
        "Part1_Bazaar_Page_Link": "https://cafebazaar.ir/app/com.umbravale.episode1",
        "Part1_Myket_Page_Link": "https://myket.ir/app/com.umbravale.episode1",
        "Part1_Bazaar_Page_Link_Old": "https://cafebazaar.ir/app/com.umbravale.old",
        "Pelto_Bazaar_Page_Link": "https://cafebazaar.ir/app/com.umbravale.pelto",
        "Aparat_Channel_Link": "https://www.aparat.com/umbravale",
        "YouTube_Channel_Link": "https://www.youtube.com/@umbravale",
        "Bazaar_Developer_Page_Link": "https://cafebazaar.ir/developer/umbravale",
        "Myket_Developer_Page_Link": "https://myket.ir/developer/umbravale",
        "Bazaar_Rate_Link_Prefix": "bazaar://details?id=",
        "Myket_Rate_Link_Prefix": "myket://comment?id="
    }
})";

// Changes the first match only. EXPECT_NE records a failure without stopping, so when the piece is
// not found, replace then gets npos and throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The error of a file that cannot be used, else the first problem with a setting.
std::string parseError(const std::string& text) {
    // Both kinds of failure end up as one string, so a single table can hold them. A text without
    // faults gives "parsed", which begins with none of the expected messages.
    try {
        LinkSettings s = LinkSettings::parse(text, "links.json");
        return s.problems.empty() ? "parsed" : s.problems.front();
    } catch (const LinkSettingsError& e) {
        return e.what();
    }
}

} // namespace

TEST(LinkSettings, TheBuildsFileLoadsWithTheMyketFlavour) {
    // Reads the project's own config/links.json, not the text above, so changing the flavour or
    // the rate prefixes there means changing this test too.
    LinkSettings s = LinkSettings::load(std::string(UMBRA_SOURCE_DIR) + "/config/links.json");
    EXPECT_EQ(s.flavour.CafeBazaar, 0);
    EXPECT_EQ(s.flavour.Myket, 1);
    EXPECT_EQ(s.Bazaar_Rate_Link_Prefix, "bazaar://details?id=");
    EXPECT_EQ(s.Myket_Rate_Link_Prefix, "myket://comment?id=");
}

TEST(LinkSettings, AValidFileGivesEverySetting) {
    LinkSettings s = LinkSettings::parse(kValid, "links.json");
    EXPECT_EQ(s.Part2_Package_Id, "com.umbravale.episode2");
    EXPECT_EQ(s.Part1_Bazaar_Page_Link_Old, "https://cafebazaar.ir/app/com.umbravale.old");
    EXPECT_EQ(s.Myket_Developer_Page_Link, "https://myket.ir/developer/umbravale");
}

TEST(LinkSettings, ErrorsNameTheFileAndTheSetting) {
    struct Case {
        std::string text;
        // Only the start of the message, so the JSON parser's own wording after "not valid JSON: "
        // is free to vary.
        std::string message;
    };
    // 1e400 does not fit a double and counts as bad JSON, not as a value out of range. 4294967297
    // is 2^32 + 1: cut to 32 bits it would become 1 and pass, so the range has to be checked on
    // the full number. A misspelt name also leaves the right one absent, and the three such cases
    // expect the unknown name to be reported first.
    const Case cases[] = {
        {"{\"links\": ", "links.json: not valid JSON: "},
        {replaced(kValid, R"("Myket": 1)", R"("Myket": 1e400)"), "links.json: not valid JSON: "},
        {"[]", "links.json: file: expected an object"},
        {replaced(kValid, R"("Myket": 1)", R"("Myket": 2)"),
         "links.json: storeFlavour.Myket: expected 0 or 1"},
        {replaced(kValid, R"("Myket": 1)", R"("Myket": 4294967297)"),
         "links.json: storeFlavour.Myket: expected 0 or 1"},
        {replaced(kValid, R"("CafeBazaar": 0, )", ""), "links.json: storeFlavour.CafeBazaar: missing"},
        {replaced(kValid, R"("CafeBazaar": 0, )", R"("Cafebazaar": 0, )"),
         "links.json: storeFlavour.Cafebazaar: unknown setting"},
        {replaced(kValid, R"({"CafeBazaar": 0, "Myket": 1})", "1"),
         R"(links.json: storeFlavour: expected {"CafeBazaar": 0|1, "Myket": 0|1})"},
        {replaced(kValid, R"("Part1_Myket_Page_Link": "https://myket.ir/app/com.umbravale.episode1",)", ""),
         "links.json: links.Part1_Myket_Page_Link: missing"},
        {replaced(kValid, R"("Part2_Package_Id": "com.umbravale.episode2")", R"("Part2_Package_Id": 2)"),
         "links.json: links.Part2_Package_Id: expected a string"},
        {replaced(kValid, "com.umbravale.episode1\",\n        \"Part2_Bazaar",
                  "com umbravale\",\n        \"Part2_Bazaar"),
         "links.json: links.Part1_Package_Id: expected a package identifier"},
        {replaced(kValid, "https://www.aparat.com/umbravale", "http://www.aparat.com/umbravale"),
         "links.json: links.Aparat_Channel_Link: expected an https:// address"},
        {replaced(kValid, "https://www.youtube.com/@umbravale", "https://www.youtube.com/@umbravale --help"),
         "links.json: links.YouTube_Channel_Link: expected an https:// address without spaces"},
        {replaced(kValid, "bazaar://details?id=", "details?id="),
         "links.json: links.Bazaar_Rate_Link_Prefix: expected an app link"},
        {replaced(kValid, R"("Myket_Rate_Link_Prefix")", R"("Myket_Rate_Prefix")"),
         "links.json: links.Myket_Rate_Prefix: unknown setting"},
        {replaced(kValid, R"("links": {)", R"("link": {)"), "links.json: link: unknown setting"},
    };
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the error begins with the message.
    for (const Case& c : cases)
        EXPECT_EQ(parseError(c.text).rfind(c.message, 0), 0u) << parseError(c.text);
}

// A bad address costs its own setting only: every other setting keeps its value.
TEST(LinkSettings, ABadAddressIsListedAndLeftEmptyTheOthersStay) {
    // In the last address the JSON text holds a backslash and an n, which the parser turns into a
    // real line break, so the check must look at the decoded value and not at the file's text.
    for (const char* bad : {"https://www.aparat.com/a b", "-https://www.aparat.com/umbravale",
                            "file:///etc/passwd", "javascript:alert(1)", "https://www.aparat.com/\\nx"}) {
        LinkSettings s =
            LinkSettings::parse(replaced(kValid, "https://www.aparat.com/umbravale", bad), "links.json");
        // ASSERT leaves the test here, because the next line reads problems[0] and needs it to
        // exist.
        ASSERT_EQ(s.problems.size(), 1u) << bad;
        EXPECT_EQ(s.problems[0].rfind("links.json: links.Aparat_Channel_Link: ", 0), 0u) << s.problems[0];
        EXPECT_EQ(s.Aparat_Channel_Link, "") << bad;
        EXPECT_EQ(s.YouTube_Channel_Link, "https://www.youtube.com/@umbravale");
        EXPECT_EQ(s.flavour.Myket, 1);
    }
}

TEST(LinkSettings, ADeviceAsTheFileIsRefusedNotRead) {
    try {
        // This device never reaches an end of file, so the refusal has to come from the kind of
        // file, before any attempt to read it whole.
        LinkSettings::load("/dev/zero");
        // Reached only if load returns. FAIL leaves the test by a plain return, so the handler
        // below is not entered.
        FAIL() << "loaded";
    } catch (const LinkSettingsError& e) {
        EXPECT_STREQ(e.what(), "/dev/zero: a character device, not a data file (the link settings file)");
    }
}

TEST(LinkSettings, AMissingFileIsNamed) {
    try {
        LinkSettings::load("/nonexistent/links.json");
        FAIL() << "loaded";
    } catch (const LinkSettingsError& e) {
        // The whole message is compared: the path, the system's own words for the cause, and what
        // the file was wanted for.
        EXPECT_STREQ(
            e.what(),
            "/nonexistent/links.json: cannot open it: No such file or directory (the link settings file)");
    }
}

} // namespace umbra::test
