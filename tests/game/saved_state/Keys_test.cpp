/*
 * Pins down the names and value types under which progress is saved, and the typed access built on
 * them. The catalogue is searched by exact name, the hand print keys are made from a number, and
 * SavedState is checked against the Store beneath it, so a value must arrive there with the right
 * name and type.
 */
#include "engine/store/Store.h"
#include "game/saved_state/Keys.h"
#include "game/saved_state/SavedState.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace umbra::test {

TEST(KeyCatalogue, KeepsTheSaveFormatsSpellings) {
    // Values are looked up by these exact strings, so correcting a spelling would leave existing
    // saves unread. All_Hands_Print_Found and All_Hand_Print_Found are two different keys, and
    // both must stay.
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
        // Stops the test here, because the next line reads through the iterator and must not do so
        // at the end.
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
    // 0 and 6 are the nearest numbers outside the range; they must give an empty optional, not a
    // key with a made-up name.
    for (int n : {0, 6, -1, 100})
        EXPECT_FALSE(keys::handPrintFound(n).has_value()) << n;
}

TEST(SavedState, WritesEachKeyWithItsCatalogueTypeAndReadsDefaultsWhenAbsent) {
    Store store{std::string(Store::kMemoryPath)};
    SavedState save(store);
    EXPECT_EQ(save.get(keys::LevelSave), 0);
    // An absent key gives the caller's default if there is one, otherwise 0 for a number and an
    // empty string for text.
    EXPECT_EQ(save.get(keys::Chapter_Number_Passed, 1), 1);
    EXPECT_EQ(save.get(keys::ButtonStatus0), "");
    EXPECT_FALSE(save.has(keys::musicVolume));

    save.set(keys::LevelSave, 7);
    save.set(keys::musicVolume, 0.5f);
    // The word "null" is ordinary text here and must come back as a string, not as an absent
    // value.
    save.set(keys::ButtonStatus0, "null");
    // Reading from the store directly compares the type as well as the value: the integer must be
    // held as 32 bits and the volume as a float.
    EXPECT_EQ(store.get("LevelSave"), Store::Value(std::int32_t{7}));
    EXPECT_EQ(store.get("musicVolume"), Store::Value(0.5f));
    EXPECT_EQ(store.get("ButtonStatus0"), Store::Value(std::string("null")));
    EXPECT_TRUE(save.has(keys::musicVolume));
    // The stored 7 wins over the default 3, which counts only when the key is absent.
    EXPECT_EQ(save.get(keys::LevelSave, 3), 7);
    EXPECT_FLOAT_EQ(save.get(keys::musicVolume), 0.5f);
}

} // namespace umbra::test
