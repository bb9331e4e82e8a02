/*
 * Reads the build's addresses, package identifiers and store flavour from a JSON file and checks
 * each against a rule for its kind. linkSettings() loads once through linkSettingsPath(), load()
 * and parse(), then hands out the same object for the rest of the run. Failures have two levels:
 * fail() throws and gives up the whole file, while parse() notes a bad link in `problems` and goes
 * on. The tables kSettings and kFlavourValues drive both the filling of the fields and the
 * detection of unknown names.
 */
#include "game/links/LinkSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "game/GameFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace umbra {

namespace {

using nlohmann::json;

// Picks the rule that problemWith() applies: a dotted identifier, a complete https address, or the
// front part of an app link to which rateInStore() appends a package identifier.
enum class Kind { PackageId, WebPage, AppLinkPrefix };

struct Setting {
    std::string_view name;
    // A pointer to member, so that one loop in parse() can fill whichever field the row names.
    std::string LinkSettings::*field;
    Kind kind;
};

struct FlavourValue {
    std::string_view name;
    int StoreFlavour::*field;
};

// Settings and flavour values as links.json names them: by the member's own name.
#define UMBRA_LINK_SETTING(member, kind)                                                                     \
    { #member, &LinkSettings::member, Kind::kind }
#define UMBRA_FLAVOUR_VALUE(member)                                                                          \
    { #member, &StoreFlavour::member }

// A field without a row here stays empty, and its name in links.json is reported as an unknown
// setting.
constexpr auto kSettings = std::to_array<Setting>({
    UMBRA_LINK_SETTING(Part2_Package_Id, PackageId),
    UMBRA_LINK_SETTING(Part1_Package_Id, PackageId),
    UMBRA_LINK_SETTING(Part2_Bazaar_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Part2_Myket_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Part1_Bazaar_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Part1_Myket_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Part1_Bazaar_Page_Link_Old, WebPage),
    UMBRA_LINK_SETTING(Pelto_Bazaar_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Aparat_Channel_Link, WebPage),
    UMBRA_LINK_SETTING(YouTube_Channel_Link, WebPage),
    UMBRA_LINK_SETTING(Bazaar_Developer_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Myket_Developer_Page_Link, WebPage),
    UMBRA_LINK_SETTING(Bazaar_Rate_Link_Prefix, AppLinkPrefix),
    UMBRA_LINK_SETTING(Myket_Rate_Link_Prefix, AppLinkPrefix),
});
constexpr auto kFlavourValues =
    std::to_array<FlavourValue>({UMBRA_FLAVOUR_VALUE(CafeBazaar), UMBRA_FLAVOUR_VALUE(Myket)});

#undef UMBRA_LINK_SETTING
#undef UMBRA_FLAVOUR_VALUE

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Dotted Java-style identifiers: "com.umbravale.episode2".
bool isPackageId(std::string_view v) {
    std::size_t start = 0;
    int parts = 0;
    // The `<=` gives a text that ends in a dot one more round: "com.studio." has 11 characters and
    // start reaches 11, where the empty part is refused. An empty text is refused the same way at
    // start 0.
    while (start <= v.size()) {
        // Without a further dot find() gives npos, which min() cuts to the text's length; start
        // then becomes size + 1 and the loop ends.
        std::size_t end = std::min(v.find('.', start), v.size());
        std::string_view part = v.substr(start, end - start);
        if (part.empty() || !isAsciiLetter(part.front())) return false;
        if (!std::all_of(part.begin(), part.end(),
                         [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }))
            return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

// The address goes to the system's handler as one argument: it must be one printable ASCII word.
bool isOneWord(std::string_view v) {
    // Non-ASCII bytes fail whether char is signed (negative, so not above ' ') or unsigned (above
    // 0x7f). An empty text passes, so the callers check for content themselves.
    return std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// "scheme://rest", the scheme as RFC 3986 spells it.
bool hasScheme(std::string_view v) {
    std::size_t sep = v.find("://");
    if (sep == std::string_view::npos || sep == 0 || sep + 3 >= v.size() || !isAsciiLetter(v.front()))
        return false;
    return std::all_of(v.begin(), v.begin() + std::ptrdiff_t(sep), [](char c) {
        return isAsciiLetter(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

constexpr std::string_view kHttps = "https://";

// An empty result means that the value is acceptable; parse() records any other text as the reason
// for refusing it.
std::string problemWith(Kind kind, std::string_view v) {
    switch (kind) {
    case Kind::PackageId:
        return isPackageId(v) ? "" : "expected a package identifier such as \"com.studio.game\"";
    case Kind::WebPage:
        return v.starts_with(kHttps) && v.size() > kHttps.size() && isOneWord(v)
                   ? ""
                   : "expected an https:// address without spaces";
    case Kind::AppLinkPrefix:
        return hasScheme(v) && isOneWord(v)
                   ? ""
                   : "expected an app link such as \"scheme://page?id=\" without spaces";
    }
    return "unknown kind of setting";
}

[[noreturn]] void fail(std::string_view file, std::string_view where, std::string_view what) {
    throw LinkSettingsError(fmt::format("{}: {}: {}", file, where, what));
}

// The result refers into `parent`, so it is usable only while the parsed document lives; parse()
// keeps `root` until it returns.
const json& member(const json& parent, std::string_view name, std::string_view file, std::string_view where) {
    auto it = parent.find(name);
    if (it == parent.end()) fail(file, where, "missing");
    return *it;
}

// Whether one of `rows` (settings or flavour values) is named `key`.
template <class Row, std::size_t N> bool names(const std::array<Row, N>& rows, std::string_view key) {
    return std::any_of(rows.begin(), rows.end(), [key](const Row& row) { return row.name == key; });
}

template <class IsKnown>
void rejectUnknown(const json& obj, std::string_view prefix, std::string_view file, IsKnown isKnown) {
    for (const auto& [key, _] : obj.items())
        if (key != "comment" && !isKnown(key))
            fail(file, fmt::format("{}{}", prefix, key), "unknown setting");
}

int flavourValue(const json& flavour, std::string_view name, std::string_view file) {
    std::string where = fmt::format("storeFlavour.{}", name);
    const json& v = member(flavour, name, file, where);
    // The value is compared as 64 bits before it is narrowed to int, so 4294967296 is refused
    // instead of being cut down to 0. The JSON library does not count 1.0 or true as integers, so
    // they are refused too.
    if (!v.is_number_integer() || (v.get<std::int64_t>() != 0 && v.get<std::int64_t>() != 1))
        fail(file, where, "expected 0 or 1");
    return v.get<int>();
}

} // namespace

LinkSettings LinkSettings::parse(std::string_view text, std::string_view fileName) {
    json root;
    try {
        // The last two arguments make the parser throw on errors and skip comments in the text.
        root = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) { // a syntax error or a number out of range
        fail(fileName, "not valid JSON", e.what());
    }
    if (!root.is_object()) fail(fileName, "file", "expected an object with \"storeFlavour\" and \"links\"");
    // An unknown name here or in "storeFlavour" throws, whereas one in "links" is only noted.
    rejectUnknown(root, "", fileName,
                  [](std::string_view key) { return key == "storeFlavour" || key == "links"; });

    LinkSettings s;
    const json& flavour = member(root, "storeFlavour", fileName, "storeFlavour");
    if (!flavour.is_object()) {
        std::string shape;
        for (const FlavourValue& value : kFlavourValues)
            shape += fmt::format("{}\"{}\": 0|1", shape.empty() ? "" : ", ", value.name);
        fail(fileName, "storeFlavour", fmt::format("expected {{{}}}", shape));
    }
    rejectUnknown(flavour, "storeFlavour.", fileName,
                  [](std::string_view key) { return names(kFlavourValues, key); });
    for (const FlavourValue& value : kFlavourValues)
        s.flavour.*value.field = flavourValue(flavour, value.name, fileName);

    const json& links = member(root, "links", fileName, "links");
    if (!links.is_object()) fail(fileName, "links", "expected an object of settings");
    auto problem = [&](std::string_view where, std::string_view what) {
        s.problems.push_back(fmt::format("{}: {}: {}", fileName, where, what));
    };
    for (const auto& [key, _] : links.items()) {
        if (key != "comment" && !names(kSettings, key))
            problem(fmt::format("links.{}", key), "unknown setting");
    }
    // A bad address costs only its own button: the setting stays empty, and an empty setting opens
    // nothing.
    for (const Setting& setting : kSettings) {
        std::string where = fmt::format("links.{}", setting.name);
        auto v = links.find(setting.name);
        if (v == links.end()) {
            problem(where, "missing");
        } else if (!v->is_string()) {
            problem(where, "expected a string");
        } else if (std::string what = problemWith(setting.kind, v->get<std::string>()); !what.empty()) {
            problem(where, what);
        } else {
            // Only a value that passed its check is stored, so the buttons see either a
            // well-formed value or an empty one.
            s.*setting.field = v->get<std::string>();
        }
    }
    return s;
}

LinkSettings LinkSettings::load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = readDataFile(file);
    } catch (const DataFileError& e) {
        // Rethrown as LinkSettingsError, so that linkSettings() has one type to catch for
        // unreadable and unusable files alike.
        throw LinkSettingsError(fmt::format("{} (the link settings file)", e.what()));
    }
    return parse(text, file.string());
}

std::filesystem::path linkSettingsPath() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("UMBRAVALE_CONFIG"); env && *env) return env;
    return dataFolder() / "config" / "links.json";
}

const LinkSettings& linkSettings() {
    // The initialiser runs on the first call, and the language makes other threads wait for it. A
    // later change to the file or the variable has no effect in this run.
    static const LinkSettings settings = [] {
        LinkSettings loaded;
        try {
            // When load() throws, the assignment does not happen and `loaded` keeps its empty
            // links and zero flavour.
            loaded = LinkSettings::load(linkSettingsPath());
        } catch (const LinkSettingsError& e) {
            loaded.problems.push_back(fmt::format("{}; no link of the game opens anything", e.what()));
        }
        for (const std::string& p : loaded.problems)
            log().error(fmt::format("link settings: {}; that link opens nothing", p));
        return loaded;
    }();
    return settings;
}

} // namespace umbra
