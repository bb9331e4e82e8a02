#pragma once

#include "engine/scene/BuildList.h"
#include "engine/ui/Widgets.h"
#include "game/GameFiles.h"
#include "tests/game/TestGame.h"
#include "tests/game/links/RecordingGame.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>

namespace umbra::test {

// Episode one, on its own scenes unless the test brings fixtures.
template <class P = RecordingPlatform> struct EpisodeOneGame : TestGame<P> {
    explicit EpisodeOneGame(BuildList builds = episodeBuildList(1)) : TestGame<P>(std::move(builds)) {}

    using TestGame<P>::contact;
    // The hero steps into (or out of) an area.
    void contact(std::string_view area, bool enter = true) { this->contact("/Darvik", area, enter); }
    const std::string& text(std::string_view path) { return this->template script<Text>(path).text; }
};

} // namespace umbra::test
