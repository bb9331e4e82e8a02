/*
 * Loads a scene with one audio source and checks the message checkSoundNames gives for its clip
 * name, empty when there is nothing to report.
 */
#include "app/cli/SoundCheck.h"
#include "engine/core/Game.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "game/ScriptRegistry.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace umbra::test {
namespace {

// Door is inactive and a child of Room, so a reported clip proves that the check reaches nested
// and switched-off objects. The clip goes into the JSON unescaped and must hold no quotes or
// backslashes.
std::string check(const std::string& clip) {
    Store store{std::string(Store::kMemoryPath)};
    HeadlessPlatform platform;
    Game game(gameRegistry(), store, platform, BuildList{});
    std::string scene = fmt::format(R"({{"objects": [
  {{"name": "Room", "children": [
    {{"name": "Door", "active": false, "components": [{{"type": "AudioSource", "clip": "{}"}}]}}]}}]}})",
                                    clip);
    return checkSoundNames(SceneLoader(gameRegistry()).loadText(scene, "fixture.json", game), "fixture.json");
}

TEST(ScenesCheck, EverySoundASceneNamesHasARecipe) {
    EXPECT_EQ(check("unlock"), "");
    EXPECT_EQ(check(""), "") << "a source without a clip names no sound";
    EXPECT_EQ(check("unlok"),
              R"(fixture.json: /Room/Door: sound "unlok" has no recipe ("umbravale sounds" lists them))");
}

} // namespace
} // namespace umbra::test
