#include "app/sdl/PostEffect.h"

#include "engine/camera/Camera.h"
#include "engine/core/Game.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace umbra::sdl {

namespace {

// A third of the pixels carry grain; the others stay clear, which the renderer copies fastest.
constexpr float kGrainShare = 0.33f;
constexpr float kGrainAlpha = 0.11f;
constexpr float kVignetteDarkest = 0.85f;

} // namespace

float postProcessStrength(const Game& game) {
    if (game.qualityLevel() <= 0) return 0;
    float strength = 0;
    for (const auto& o : game.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (!o->getComponent<Camera>() && !o->getComponent<FollowCamera>()) continue;
        auto* layer = o->getComponent<PostProcessLayer>();
        auto* volume = o->getComponent<PostProcessVolume>();
        if (layer && layer->enabled() && volume && volume->enabled())
            strength = std::max(strength, std::clamp(volume->weight, 0.0f, 1.0f));
    }
    return strength;
}

void PostEffect::prepare(Uint8 alpha, int width, int height) {
    if (alpha == alpha_ && width == width_ && height == height_ && layers_[0].width == width &&
        layers_[0].height == height)
        return;
    alpha_ = alpha;
    width_ = width;
    height_ = height;
    for (auto& t : textures_)
        t.reset();
    const float strength = float(alpha) / 255;

    // Dark towards the corners, following the screen's shape.
    std::vector<float> vignette(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        float dy = (float(y) + 0.5f) / float(height) * 2 - 1;
        for (int x = 0; x < width; ++x) {
            float dx = (float(x) + 0.5f) / float(width) * 2 - 1;
            float t = std::clamp((std::sqrt((dx * dx + dy * dy) / 2) - 0.3f) / 0.7f, 0.0f, 1.0f);
            vignette[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                t * t * (3 - 2 * t) * kVignetteDarkest * strength;
        }
    }
    // A fixed seed: the grain is part of the look, and screenshots must repeat. A small xorshift
    // generator: four full-screen layers take millions of draws before the first frame.
    std::uint32_t state = 20261222;
    auto unit = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state >> 8) / float(1 << 24);
    };
    for (auto& layer : layers_) {
        layer.width = width;
        layer.height = height;
        layer.pixels.resize(vignette.size());
        for (std::size_t i = 0; i < vignette.size(); ++i) {
            // Grain (grey, its own alpha) over the black vignette.
            float grain = unit() < kGrainShare ? kGrainAlpha * strength : 0;
            float grey = unit();
            float a = grain + vignette[i] * (1 - grain);
            // Premultiplied: the grey's share is grey * grain whatever the vignette under it.
            auto v = std::uint32_t(std::lround(grey * grain * 255));
            layer.pixels[i] = (std::uint32_t(std::lround(a * 255)) << 24) | (v << 16) | (v << 8) | v;
        }
        layer.measure();
    }
}

SDL_Texture* PostEffect::texture(std::size_t index) {
    TexturePtr& t = textures_[index];
    if (t) return t.get();
    const PremultipliedPicture& layer = layers_[index];
    t.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, layer.width,
                              layer.height));
    if (!t) return nullptr;
    // Textures take their colours as they are, not multiplied by the alpha.
    std::vector<Uint32> pixels(layer.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Uint32 a = layer.pixels[i] >> 24,
               c = a ? std::min<Uint32>(255, (layer.pixels[i] & 0xff) * 255 / a) : 0;
        pixels[i] = (a << 24) | (c << 16) | (c << 8) | c;
    }
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), layer.width * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t.get();
}

void PostEffect::apply(float strength, int width, int height, std::uint64_t frame, SDL_Surface* target) {
    if (strength <= 0 || width <= 0 || height <= 0) return;
    prepare(Uint8(std::lround(std::clamp(strength, 0.0f, 1.0f) * 255)), width, height);
    const std::size_t index = layerOf(frame);
    if (target && SDL_RenderFlush(renderer_) == 0 && blendPicture(target, layers_[index], 0, 0)) return;
    if (SDL_Texture* layer = texture(index)) SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
}

} // namespace umbra::sdl
