/*
 * Draws one frame of a running game into memory through the same scene drawing as the window, then
 * hands it back as a surface, writes it as a PNG, or does so for a scenario command. Each function
 * builds on the one before, and failures travel up as exceptions until the scenario callback
 * rewraps them.
 */
#include "app/sdl/Screenshot.h"

#include "app/sdl/SdlError.h"
#include "app/sdl/SdlLibraries.h"
#include "engine/core/Game.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace umbra::sdl {

SurfacePtr renderOffscreen(Game& game, int width, int height, const AssetFinder& finder, GlyphCache& glyphs,
                           const InputMarks& marks, const std::string& notice) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) throw SdlError("a surface for the picture");
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) throw SdlError("the software renderer");
    {
        // The scope ends the scene's life while the renderer it draws with still exists.
        SceneRenderer scene(renderer.get(), glyphs, finder);
        scene.setSoftwareTarget(target.get());
        scene.setNotice(notice);
        scene.draw(game, width, height, marks);
        // Presenting flushes SDL's queued drawing commands into the target's pixels, which are
        // read below.
        SDL_RenderPresent(renderer.get());
    }
    renderer.reset();
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) throw SdlError("converting the picture");
    return rgb;
}

void saveScreenshot(Game& game, const std::filesystem::path& file, int width, int height,
                    const AssetFinder& finder, GlyphCache& glyphs, const InputMarks& marks,
                    const std::string& notice) {
    SurfacePtr picture = renderOffscreen(game, width, height, finder, glyphs, marks, notice);
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw SdlError("writing " + file.string());
}

ScenarioRunner::Shooter scenarioShooter() {
    return [](Game& game, const std::filesystem::path& file) {
        try {
            // Declared before the glyph cache, so destruction in reverse order drops the cache
            // while the libraries still run.
            SdlLibraries libraries(false);
            GlyphCache glyphs;
            saveScreenshot(game, file, kScenarioShotWidth, kScenarioShotHeight,
                           AssetFinder(game.buildList().dir), glyphs);
        } catch (const std::runtime_error& e) {
            throw ScenarioError(fmt::format("shot {}: {}", file.string(), e.what()));
        }
    };
}

} // namespace umbra::sdl
