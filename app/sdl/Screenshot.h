#pragma once

#include "app/cli/ScenarioRunner.h"
#include "app/sdl/GlyphCache.h"
#include "app/sdl/SceneRenderer.h"
#include "engine/scene/AssetFinder.h"

#include <filesystem>
#include <string>

namespace umbra {
class Game;
}

namespace umbra::sdl {

// The size of the pictures that the scenario command `shot` takes.
inline constexpr int kScenarioShotWidth = 960;
inline constexpr int kScenarioShotHeight = 540;

// Draws the running game as the window shows it into a surface of `width` x `height` with SDL's
// software renderer (no display needed) and returns it, in RGB24. Throws SdlError when SDL cannot.
// `notice`: the window's own message over the game (SceneRenderer::setNotice), if it shows one.
SurfacePtr renderOffscreen(Game& game, int width, int height, const AssetFinder& finder, GlyphCache& glyphs,
                           const InputMarks& marks = {}, const std::string& notice = {});

// renderOffscreen, written to a PNG file. Throws SdlError when the file cannot be written.
void saveScreenshot(Game& game, const std::filesystem::path& file, int width, int height,
                    const AssetFinder& finder, GlyphCache& glyphs, const InputMarks& marks = {},
                    const std::string& notice = {});

// The scenario command `shot NAME.png`, drawn through the window's drawing code.
ScenarioRunner::Shooter scenarioShooter();

} // namespace umbra::sdl
