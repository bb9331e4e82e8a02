#include "app/sdl/PictureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace umbra::sdl {

SDL_Texture* PictureCache::texture(std::string_view name) {
    std::string key(name);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    TexturePtr tex;
    if (auto file = finder_.picture(name)) {
        tex.reset(IMG_LoadTexture(renderer_, file->c_str()));
        if (tex)
            SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        else
            log().warn(fmt::format("picture {} does not load ({}): drawing a placeholder", file->string(),
                                   IMG_GetError()));
    } else {
        log().debug(fmt::format("no picture file named \"{}\": drawing a placeholder", name));
    }
    return textures_.emplace(std::move(key), std::move(tex)).first->second.get();
}

} // namespace umbra::sdl
