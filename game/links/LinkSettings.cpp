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

enum class Kind { PackageId, WebPage, AppLinkPrefix };

struct Setting {
    std::string_view name;
    std::string LinkSettings::*field;
    Kind kind;
};

constexpr std::array<Setting, 14> kSettings{{
    {"Part2_Package_Id", &LinkSettings::Part2_Package_Id, Kind::PackageId},
    {"Part1_Package_Id", &LinkSettings::Part1_Package_Id, Kind::PackageId},
    {"Part2_Bazaar_Page_Link", &LinkSettings::Part2_Bazaar_Page_Link, Kind::WebPage},
    {"Part2_Myket_Page_Link", &LinkSettings::Part2_Myket_Page_Link, Kind::WebPage},
    {"Part1_Bazaar_Page_Link", &LinkSettings::Part1_Bazaar_Page_Link, Kind::WebPage},
    {"Part1_Myket_Page_Link", &LinkSettings::Part1_Myket_Page_Link, Kind::WebPage},
    {"Part1_Bazaar_Page_Link_Old", &LinkSettings::Part1_Bazaar_Page_Link_Old, Kind::WebPage},
    {"Pelto_Bazaar_Page_Link", &LinkSettings::Pelto_Bazaar_Page_Link, Kind::WebPage},
    {"Aparat_Channel_Link", &LinkSettings::Aparat_Channel_Link, Kind::WebPage},
    {"YouTube_Channel_Link", &LinkSettings::YouTube_Channel_Link, Kind::WebPage},
    {"Bazaar_Developer_Page_Link", &LinkSettings::Bazaar_Developer_Page_Link, Kind::WebPage},
    {"Myket_Developer_Page_Link", &LinkSettings::Myket_Developer_Page_Link, Kind::WebPage},
    {"Bazaar_Rate_Link_Prefix", &LinkSettings::Bazaar_Rate_Link_Prefix, Kind::AppLinkPrefix},
    {"Myket_Rate_Link_Prefix", &LinkSettings::Myket_Rate_Link_Prefix, Kind::AppLinkPrefix},
}};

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
    while (start <= v.size()) {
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

std::string problemWith(Kind kind, std::string_view v) {
    switch (kind) {
    case Kind::PackageId:
        return isPackageId(v) ? "" : "expected a package identifier such as \"com.studio.game\"";
    case Kind::WebPage:
        return v.starts_with("https://") && v.size() > 8 && isOneWord(v)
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

const json& member(const json& parent, std::string_view name, std::string_view file, std::string_view where) {
    auto it = parent.find(name);
    if (it == parent.end()) fail(file, where, "missing");
    return *it;
}

void rejectUnknown(const json& obj, std::string_view prefix, std::string_view file,
                   std::initializer_list<std::string_view> known) {
    for (const auto& [key, _] : obj.items())
        if (key != "comment" && std::find(known.begin(), known.end(), key) == known.end())
            fail(file, fmt::format("{}{}", prefix, key), "unknown setting");
}

int flavourValue(const json& flavour, std::string_view name, std::string_view file) {
    std::string where = fmt::format("storeFlavour.{}", name);
    const json& v = member(flavour, name, file, where);
    if (!v.is_number_integer() || (v.get<std::int64_t>() != 0 && v.get<std::int64_t>() != 1))
        fail(file, where, "expected 0 or 1");
    return v.get<int>();
}

} // namespace

LinkSettings LinkSettings::parse(std::string_view text, std::string_view fileName) {
    json root;
    try {
        root = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) { // a syntax error or a number out of range
        fail(fileName, "not valid JSON", e.what());
    }
    if (!root.is_object()) fail(fileName, "file", "expected an object with \"storeFlavour\" and \"links\"");
    rejectUnknown(root, "", fileName, {"storeFlavour", "links"});

    LinkSettings s;
    const json& flavour = member(root, "storeFlavour", fileName, "storeFlavour");
    if (!flavour.is_object())
        fail(fileName, "storeFlavour", "expected {\"CafeBazaar\": 0|1, \"Myket\": 0|1}");
    rejectUnknown(flavour, "storeFlavour.", fileName, {"CafeBazaar", "Myket"});
    s.flavour.CafeBazaar = flavourValue(flavour, "CafeBazaar", fileName);
    s.flavour.Myket = flavourValue(flavour, "Myket", fileName);

    const json& links = member(root, "links", fileName, "links");
    if (!links.is_object()) fail(fileName, "links", "expected an object of settings");
    auto problem = [&](std::string_view where, std::string_view what) {
        s.problems.push_back(fmt::format("{}: {}: {}", fileName, where, what));
    };
    for (const auto& [key, _] : links.items()) {
        bool known =
            key == "comment" || std::any_of(kSettings.begin(), kSettings.end(),
                                            [&key = key](const Setting& k) { return k.name == key; });
        if (!known) problem(fmt::format("links.{}", key), "unknown setting");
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
        throw LinkSettingsError(fmt::format("{} (the link settings file)", e.what()));
    }
    return parse(text, file.string());
}

std::filesystem::path linkSettingsPath() {
    if (const char* env = std::getenv("UMBRAVALE_CONFIG"); env && *env) return env;
    return dataFolder() / "config" / "links.json";
}

const LinkSettings& linkSettings() {
    static const LinkSettings settings = [] {
        LinkSettings loaded;
        try {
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
