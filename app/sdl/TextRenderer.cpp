/*
 * Composes styled text into textures, keeps them by content and copies them to the renderer. A
 * draw asks for the block of its text, style, wrap width and colour, then places it in the box by
 * its content size, leaving the padding outside. A missing block is laid out, its glyph coverage
 * gathered in one alpha buffer, then shaded, coloured and uploaded. Each use stamps the block with
 * the frame counter, which the end of the frame advances before it erases old blocks, so a block
 * pointer must not be kept past that point.
 */
#include "app/sdl/TextRenderer.h"

#include "app/sdl/TextLayout.h"
#include "game/language/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace umbra::sdl {

namespace {
// Textures of texts not drawn for this many frames are freed (a frame-time overlay makes a new text
// every frame).
constexpr std::uint64_t kKeepFrames = 30;

// Control characters are neither measured nor drawn; layout and drawing must both use this test,
// or line widths would no longer match the pen's steps.
bool drawable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}
} // namespace

// Returns null when the surface or texture cannot be made; nothing is stored then, so the next
// draw tries again. The pointer survives later insertions, because an unordered_map does not move
// its elements.
TextRenderer::Block* TextRenderer::compose(std::string_view utf8, const TextStyle& style, int wrapWidth,
                                           SDL_Color color) {
    // Everything that changes the pixels must be part of the key, or a block made for another
    // style would be returned. The alpha is part of it too, so a text that fades gets a new block
    // at each step.
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{:02x}{:02x}{:02x}{:02x}{}", utf8,
                                  style.font, style.pixels, style.alignment, wrapWidth, color.r, color.g,
                                  color.b, color.a, style.shadow ? "s" : "");
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    const FontFace& face = fontFace(style.font);
    std::vector<char32_t> cps = codepoints(utf8);
    std::u32string text(cps.begin(), cps.end());
    // Decided once for the whole text, while the layout decides line by line. Measuring, metrics
    // and drawing below pass the same flag, so they agree on the glyphs.
    const bool farsi = storedRightToLeft(text);
    auto advance = [&](char32_t c) -> float {
        if (!drawable(c)) return 0;
        const GlyphCache::Glyph* g = glyphs_.glyph(face, style.pixels, c, farsi);
        return g ? float(g->advance) : 0;
    };
    std::vector<TextLine> lines = layoutText(text, float(wrapWidth), advance);
    GlyphCache::Metrics m = glyphs_.metrics(face, style.pixels, farsi);

    Block b;
    b.lastUsed = frame_;
    // A quarter of the em on every side, at least 2: 9 pixels at size 36. It also leaves room for
    // the shadow, whose offset below is at most a sixteenth of the em or 1 pixel.
    b.padding = std::max(2, style.pixels / 4);
    for (const auto& l : lines)
        b.contentWidth = std::max(b.contentWidth, l.width);
    b.contentHeight = float(m.lineHeight) * float(lines.size());
    b.width = int(std::ceil(b.contentWidth)) + 2 * b.padding;
    b.height = int(std::ceil(b.contentHeight)) + 2 * b.padding;

    std::vector<std::uint8_t> alpha(std::size_t(b.width) * std::size_t(b.height), 0);
    // Anchors run row by row, so the remainder gives the column: 5 is the right one, 7 the middle
    // one.
    const int column = std::clamp(style.alignment, 0, 8) % 3;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        float slack = b.contentWidth - line.width;
        float pen = float(b.padding) + (column == 0 ? 0 : column == 1 ? slack / 2 : slack);
        int baseline = b.padding + int(i) * m.lineHeight + m.ascent;
        for (char32_t c : line.glyphs) {
            if (!drawable(c)) continue;
            const GlyphCache::Glyph* g = glyphs_.glyph(face, style.pixels, c, farsi);
            if (!g) continue;
            int gx = int(std::lround(pen)) + g->left, gy = baseline + g->top;
            for (int y = 0; y < g->height; ++y) {
                int ty = gy + y;
                // Glyph parts that reach beyond the padding are cut off here; without the tests
                // they would be written outside the buffer or into a neighbouring row.
                if (ty < 0 || ty >= b.height) continue;
                for (int x = 0; x < g->width; ++x) {
                    int tx = gx + x;
                    if (tx < 0 || tx >= b.width) continue;
                    auto& dst = alpha[std::size_t(ty * b.width + tx)];
                    // Glyph boxes may overlap. Keeping the larger coverage stops the clear part of
                    // one glyph from erasing its neighbour, and the sum cannot overflow a byte.
                    dst = std::max(dst, g->alpha[std::size_t(y * g->width + x)]);
                }
            }
            pen += float(g->advance);
        }
    }

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_LockSurface(surface.get());
    const int drop = style.shadow ? std::max(1, style.pixels / 16) : 0;
    for (int y = 0; y < b.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < b.width; ++x) {
            const std::uint8_t inked = alpha[std::size_t(y * b.width + x)];
            const std::uint8_t shaded =
                drop && x >= drop && y >= drop ? alpha[std::size_t((y - drop) * b.width + x - drop)] : 0;
            // Most of a block is clear.
            if (inked == 0 && shaded == 0) {
                row[x] = 0;
                continue;
            }
            float ink = float(inked) / 255 * float(color.a) / 255;
            float shade = float(shaded) / 255 * 0.8f;
            // The text over its shadow, which is black: only the text brings colour.
            float a = ink + shade * (1 - ink);
            // The blend mode multiplies colour by alpha again, so the colour is divided by the
            // total alpha here. With ink 0.5 over shade 0.8, a is 0.5 + 0.8 * 0.5 = 0.9 and k
            // about 0.56, so a white channel is stored as 142.
            float k = a > 0 ? ink / a : 0;
            auto ch = [&](Uint8 c) { return Uint32(std::lround(float(c) * k)); };
            row[x] =
                (Uint32(std::lround(a * 255)) << 24) | (ch(color.r) << 16) | (ch(color.g) << 8) | ch(color.b);
        }
    }
    SDL_UnlockSurface(surface.get());
    b.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!b.texture) return nullptr;
    SDL_SetTextureBlendMode(b.texture.get(), SDL_BLENDMODE_BLEND);
    return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

void TextRenderer::draw(std::string_view utf8, const TextStyle& style, const SDL_FRect& box, SDL_Color color,
                        double angle, bool mirror) {
    if (utf8.empty() || style.pixels < 1 || color.a == 0) return;
    TextStyle clamped = style;
    // Bounds the size of glyphs and textures; larger requests are drawn at 512, not scaled up.
    clamped.pixels = std::min(style.pixels, 512);
    // A box without width gives a wrap width of 0, which the layout takes as no limit.
    Block* b = compose(utf8, clamped, std::max(0, int(std::lround(box.w))), color);
    if (!b) return;
    const int column = std::clamp(style.alignment, 0, 8) % 3, row = std::clamp(style.alignment, 0, 8) / 3;
    // Content larger than the box makes the difference negative: centred text then overhangs both
    // sides equally, right-aligned text the left one.
    float x = box.x + (column == 0   ? 0
                       : column == 1 ? (box.w - b->contentWidth) / 2
                                     : box.w - b->contentWidth);
    float y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - b->contentHeight) / 2 : box.h - b->contentHeight);
    // Reflects the content's place within the box; the flip below mirrors only the picture. In a
    // box at 100, 200 wide, content 50 wide at 100 moves to 250.
    if (mirror) x = box.x + box.w - (x - box.x) - b->contentWidth;
    if (angle == 0 && !mirror) {
        // Whole pixels: a fractional place would make the renderer resample the text.
        SDL_Rect dst{int(std::lround(x)) - b->padding, int(std::lround(y)) - b->padding, b->width, b->height};
        SDL_RenderCopy(renderer_, b->texture.get(), nullptr, &dst);
        return;
    }
    SDL_FRect dst{x - float(b->padding), y - float(b->padding), float(b->width), float(b->height)};
    // SDL takes the centre of rotation relative to the target rectangle, so the box's centre is
    // given from its corner.
    SDL_FPoint centre{box.x + box.w / 2 - dst.x, box.y + box.h / 2 - dst.y};
    SDL_RenderCopyExF(renderer_, b->texture.get(), nullptr, &dst, angle, &centre,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void TextRenderer::endFrame() {
    ++frame_;
    // No block is stamped later than the current frame, so the unsigned difference cannot wrap. A
    // block last used at frame 0 goes when the counter reaches 31.
    std::erase_if(blocks_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

} // namespace umbra::sdl
