#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace umbra {

// A link settings file that cannot be used; the message names the file and the setting.
class LinkSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store a build is published in: the values the notice scene writes to "CafeBazaar" and "Myket".
struct StoreFlavour {
    int CafeBazaar = 0;
    int Myket = 0;
};

// Every address and package identifier that leaves the game, and the build's store flavour. They are
// settings of the build (config/links.json), never text of a scene or of the player.
struct LinkSettings {
    std::string Part2_Package_Id;
    std::string Part1_Package_Id;
    std::string Part2_Bazaar_Page_Link;
    std::string Part2_Myket_Page_Link;
    std::string Part1_Bazaar_Page_Link;
    std::string Part1_Myket_Page_Link;
    std::string Part1_Bazaar_Page_Link_Old;
    std::string Pelto_Bazaar_Page_Link;
    std::string Aparat_Channel_Link;
    std::string YouTube_Channel_Link;
    std::string Bazaar_Developer_Page_Link;
    std::string Myket_Developer_Page_Link;
    std::string Bazaar_Rate_Link_Prefix;
    std::string Myket_Rate_Link_Prefix;
    StoreFlavour flavour;
    // "FILE: links.NAME: what is wrong" for each address or identifier that is missing, malformed or
    // unknown; a setting listed here is left empty, and its button opens nothing.
    std::vector<std::string> problems;

    // Throws LinkSettingsError naming `fileName` and what is wrong when the file as a whole cannot be
    // used (not JSON, no "links" object, a bad store flavour); a bad link is one of `problems`.
    static LinkSettings parse(std::string_view text, std::string_view fileName);
    static LinkSettings load(const std::filesystem::path& file);
};

// $UMBRAVALE_CONFIG when set, else config/links.json in the game's data folder.
std::filesystem::path linkSettingsPath();

// The build's settings, read from linkSettingsPath() on first use and kept for the whole run; every
// problem is logged once then. Never throws: a file that cannot be used leaves every link empty (and
// the store flavour 0, 0). Launches call it before the first scene, so that the report comes at once
// rather than at the first press of a link button.
const LinkSettings& linkSettings();

} // namespace umbra
