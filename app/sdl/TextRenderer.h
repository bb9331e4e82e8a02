#pragma once

#include "app/sdl/GlyphCache.h"
#include "app/sdl/SdlHandles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace umbra::sdl {

struct TextStyle {
    std::string_view font; // the scene's font name
    int pixels = 36;       // em size on the screen
    int alignment = 3;     // anchors 0-8 row by row from the upper left
    bool shadow = false;   // a dark drop shadow, for labels over pictures of any colour
};

// Draws texts glyph by glyph, left to right, as stored: lines at "\n", wrapped to the box width
// (Farsi lines keep their first words, the rightmost ones, on the first line), aligned in the box.
// Each distinct text is composed once into a texture in its colour: copied unchanged and unscaled,
// it is cheap even for the software renderer.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, GlyphCache& glyphs) : renderer_(renderer), glyphs_(glyphs) {}

    // `box` in output pixels; `angle` in degrees clockwise on the screen about the box's centre;
    // `mirror` flips it horizontally within the box.
    void draw(std::string_view utf8, const TextStyle& style, const SDL_FRect& box, SDL_Color color,
              double angle = 0, bool mirror = false);
    // Drops the textures of texts that have not been drawn for a while; once per frame.
    void endFrame();

private:
    struct Block {
        TexturePtr texture;
        int width = 0, height = 0; // of the texture, padding included
        int padding = 0;           // room for glyphs that reach past their advance
        float contentWidth = 0, contentHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    Block* compose(std::string_view utf8, const TextStyle& style, int wrapWidth, SDL_Color color);

    SDL_Renderer* renderer_;
    GlyphCache& glyphs_;
    std::unordered_map<std::string, Block> blocks_;
    std::uint64_t frame_ = 0;
};

} // namespace umbra::sdl
