#include "engine/store/Store.h"
#include "game/saved_state/Keys.h"
#include "game/saved_state/SavedState.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace umbra::test {

namespace {

const char* typeName(keys::KeyType t) {
    switch (t) {
    case keys::KeyType::Int:
        return "int";
    case keys::KeyType::Float:
        return "float";
    case keys::KeyType::String:
        return "string";
    }
    return "?";
}

// Every key constant that Keys.h declares, as written in the header: `inline constexpr IntKey Name{"key"};`.
std::vector<std::pair<std::string, keys::KeyType>> declaredConstants() {
    std::ifstream in(std::string(UMBRA_SOURCE_DIR) + "/game/saved_state/Keys.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::pair<std::string_view, keys::KeyType> kinds[] = {{"IntKey", keys::KeyType::Int},
                                                                {"FloatKey", keys::KeyType::Float},
                                                                {"StringKey", keys::KeyType::String}};
    std::vector<std::pair<std::string, keys::KeyType>> found;
    constexpr std::string_view lead = "inline constexpr ";
    for (std::size_t at = source.find(lead); at != std::string::npos; at = source.find(lead, at + 1)) {
        std::string_view rest = std::string_view(source).substr(at + lead.size());
        for (const auto& [word, type] : kinds) {
            if (!rest.starts_with(word) || rest.size() <= word.size() || rest[word.size()] != ' ') continue;
            // Name, then `{`, then the quoted key, whitespace (line breaks) allowed in between.
            std::size_t brace = rest.find('{');
            std::size_t open = rest.find('"', brace);
            std::size_t close = rest.find('"', open + 1);
            if (brace == std::string_view::npos || open == std::string_view::npos ||
                close == std::string_view::npos)
                continue;
            if (rest.substr(brace + 1, open - brace - 1).find_first_not_of(" \n") != std::string_view::npos)
                continue;
            found.emplace_back(std::string(rest.substr(open + 1, close - open - 1)), type);
        }
    }
    return found;
}

} // namespace

TEST(KeyCatalogue, EveryKeyStringHasOneTypeAndEveryConstantIsListed) {
    auto declared = declaredConstants();
    ASSERT_GT(declared.size(), 100u) << "the header could not be read";

    std::map<std::string, keys::KeyType> typeOf;
    for (const auto& [name, type] : declared) {
        auto [it, fresh] = typeOf.emplace(name, type);
        if (fresh) continue;
        if (it->second != type)
            ADD_FAILURE() << "\"" << name << "\" is declared as " << typeName(it->second) << " and as "
                          << typeName(type);
        else
            ADD_FAILURE() << "\"" << name << "\" is declared twice";
    }

    std::set<std::string> listed;
    for (const keys::KeyInfo& k : keys::catalogue) {
        EXPECT_TRUE(listed.insert(std::string(k.name)).second) << "\"" << k.name << "\" is listed twice";
        auto it = typeOf.find(std::string(k.name));
        ASSERT_NE(it, typeOf.end()) << "\"" << k.name << "\" is listed but not declared";
        EXPECT_EQ(it->second, k.type) << k.name;
    }
    for (const auto& [name, type] : typeOf)
        EXPECT_TRUE(listed.count(name)) << "\"" << name << "\" is not listed";
}

TEST(KeyCatalogue, KeepsTheSaveFormatsSpellings) {
    const std::pair<std::string_view, keys::KeyType> binding[] = {
        {"Chapter_Selecet_From_Menu", keys::KeyType::Int},
        {"Puzzle_Book_Sloved", keys::KeyType::Int},
        {"Puzzle_Cables_Sloved", keys::KeyType::Int},
        {"Puzzle_Masks_Sloved", keys::KeyType::Int},
        {"WallCandle_Puzzle_Sloved", keys::KeyType::Int},
        {"TriangelSymbolFounded", keys::KeyType::Int},
        {"HandelFounded", keys::KeyType::Int},
        {"HandelOnWaterWell", keys::KeyType::Int},
        {"ExitFromGurdingRoom", keys::KeyType::Int},
        {"Controll_Room_System_On", keys::KeyType::Int},
        {"ControllRoom_CardReader_Enable", keys::KeyType::Int},
        {"CameraRoom_After_ControllRoom_Position", keys::KeyType::Int},
        {"FirstMantionTimeline", keys::KeyType::Int},
        {"FlappyDisk_Found", keys::KeyType::Int},
        {"All_Hands_Print_Found", keys::KeyType::Int},
        {"All_Hand_Print_Found", keys::KeyType::Int},
        {"musicVolume", keys::KeyType::Float},
        {"ButtonStatus0", keys::KeyType::String},
        {"ButtonStatus3", keys::KeyType::String},
        {"Target_Help", keys::KeyType::String},
    };
    for (const auto& [name, type] : binding) {
        auto it = std::find_if(keys::catalogue.begin(), keys::catalogue.end(),
                               [&name = name](const keys::KeyInfo& k) { return k.name == name; });
        ASSERT_NE(it, keys::catalogue.end()) << name;
        EXPECT_EQ(it->type, type) << name;
    }
}

TEST(KeyCatalogue, HandPrintKeysExistOnlyForPrintsOneToFive) {
    for (int n = 1; n <= 5; ++n) {
        auto key = keys::handPrintFound(n);
        ASSERT_TRUE(key.has_value()) << n;
        EXPECT_EQ(key->name, "Hand_Print_" + std::to_string(n) + "_Found");
    }
    for (int n : {0, 6, -1, 100})
        EXPECT_FALSE(keys::handPrintFound(n).has_value()) << n;
}

TEST(SavedState, WritesEachKeyWithItsCatalogueTypeAndReadsDefaultsWhenAbsent) {
    Store store{std::string(Store::kMemoryPath)};
    SavedState save(store);
    EXPECT_EQ(save.get(keys::LevelSave), 0);
    EXPECT_EQ(save.get(keys::Chapter_Number_Passed, 1), 1);
    EXPECT_EQ(save.get(keys::ButtonStatus0), "");
    EXPECT_FALSE(save.has(keys::musicVolume));

    save.set(keys::LevelSave, 7);
    save.set(keys::musicVolume, 0.5f);
    save.set(keys::ButtonStatus0, "null");
    EXPECT_EQ(store.get("LevelSave"), Store::Value(std::int32_t{7}));
    EXPECT_EQ(store.get("musicVolume"), Store::Value(0.5f));
    EXPECT_EQ(store.get("ButtonStatus0"), Store::Value(std::string("null")));
    EXPECT_TRUE(save.has(keys::musicVolume));
    EXPECT_EQ(save.get(keys::LevelSave, 3), 7);
    EXPECT_FLOAT_EQ(save.get(keys::musicVolume), 0.5f);
}

} // namespace umbra::test
