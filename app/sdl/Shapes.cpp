/*
 * Converts engine colours to SDL's bytes and draws simple shapes with them. Filled polygons, quads
 * and circles come down to triangles, while a rectangle's outline is four plain fills. The draw
 * colour and blend mode that outlines and rectangle fills set stay on the renderer afterwards.
 */
#include "app/sdl/Shapes.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace umbra::sdl {

SDL_Color toSdl(Color c) {
    Color k = c.clamped();
    // Rounds to nearest: 0.5 gives 127.5, hence 128. Clamping comes first because the cast to
    // Uint8 would wrap larger values.
    auto ch = [](float v) { return Uint8(std::lround(v * 255)); };
    return {ch(k.r), ch(k.g), ch(k.b), ch(k.a)};
}

void fillPolygon(SDL_Renderer* r, std::span<const SDL_FPoint> convex, SDL_Color color) {
    if (convex.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(convex.size());
    for (const auto& p : convex)
        v.push_back({p, color, {0, 0}});
    std::vector<int> indices;
    indices.reserve((convex.size() - 2) * 3);
    // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4), the nine indices
    // reserved above. A concave outline could be filled outside its edges.
    for (int i = 1; i + 1 < int(convex.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void fillQuad(SDL_Renderer* r, const std::array<SDL_FPoint, 4>& corners, SDL_Color color) {
    fillPolygon(r, corners, color);
}

void texturedQuad(SDL_Renderer* r, SDL_Texture* t, const std::array<SDL_FPoint, 4>& c, SDL_Color tint) {
    const SDL_Vertex v[] = {
        {c[0], tint, {0, 0}}, {c[1], tint, {1, 0}}, {c[2], tint, {1, 1}}, {c[3], tint, {0, 1}}};
    // Two triangles sharing the diagonal from upper left to lower right.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, v, int(std::size(v)), indices, int(std::size(indices)));
}

void outlinePolygon(SDL_Renderer* r, std::span<const SDL_FPoint> points, SDL_Color color) {
    if (points.size() < 2) return;
    std::vector<SDL_FPoint> closed(points.begin(), points.end());
    closed.push_back(points.front());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLinesF(r, closed.data(), int(closed.size()));
}

void fillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color) {
    // Opaque fills need no blending, which is what makes them cheap in the software renderer.
    SDL_SetRenderDrawBlendMode(r, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(r, &rect);
}

void outlineRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, float thickness) {
    float t = std::max(1.0f, thickness);
    fillRect(r, {rect.x, rect.y, rect.w, t}, color);
    fillRect(r, {rect.x, rect.y + rect.h - t, rect.w, t}, color);
    // The sides fit between the top and bottom strips, so a translucent colour is not blended
    // twice at the corners: with height 10 and t 2, they are 6 tall.
    fillRect(r, {rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    fillRect(r, {rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void fillCircle(SDL_Renderer* r, SDL_FPoint centre, float radius, SDL_Color color) {
    constexpr int kSegments = 28;
    std::array<SDL_FPoint, kSegments> points;
    // The angle stops one step short of a full turn, so the first point is not repeated.
    for (int i = 0; i < kSegments; ++i) {
        double a = 2 * std::numbers::pi * i / kSegments;
        points[std::size_t(i)] = {centre.x + radius * float(std::cos(a)),
                                  centre.y + radius * float(std::sin(a))};
    }
    fillPolygon(r, points, color);
}

} // namespace umbra::sdl
