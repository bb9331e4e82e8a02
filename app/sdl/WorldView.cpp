/*
 * Works out what part of the world is shown, from the cameras running in the game.
 */
#include "app/sdl/WorldView.h"

#include "engine/camera/Camera.h"
#include "engine/core/FirstRunning.h"
#include "engine/core/Game.h"

namespace umbra::sdl {

WorldView findWorldView(const Game& game, float width, float height) {
    WorldView v;
    v.width = width;
    v.height = height;
    const Camera* camera = firstRunning<Camera>(game);
    if (camera) v.background = camera->background.clamped();
    // Centre and height come from one camera, while the background above may belong to another.
    // Without any camera the defaults of the view stand.
    if (const FollowCamera* follow = firstRunning<FollowCamera>(game)) {
        Vec3 p = follow->gameObject().transform().position();
        v.centre = {p.x, p.y};
        v.halfHeight = follow->orthographicSize;
    } else if (camera) {
        Vec3 p = camera->gameObject().transform().position();
        v.centre = {p.x, p.y};
        v.halfHeight = camera->orthographicSize;
    }
    return v;
}

} // namespace umbra::sdl
