#include "app/sdl/PictureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace umbra::sdl {

namespace {

// Vector pictures are never rasterised wider or higher than this, nor than the window's longer side:
// a floor hundreds of units long is stretched from it rather than drawn tens of thousands of pixels
// wide, and only a window's width of it is on the screen at once.
constexpr int kMaxRasterSide = 2048;

int stepUp(float pixels) {
    // Sizes 8, 10, 13, 17, 22, 28, ...: each step a quarter more than the last.
    float step = 8;
    while (step < pixels)
        step = std::ceil(step * 1.25f);
    return int(step);
}

} // namespace

SDL_Rect visibleSource(const SDL_FRect& box, const SDL_FRect& visible, int width, int height) {
    // The source pixels under the visible part, to the nearest pixel: half a source pixel at most.
    auto edge = [](float at, float size, int pixels) {
        return std::clamp(int(std::lround(at / size * float(pixels))), 0, pixels);
    };
    int x0 = edge(visible.x - box.x, box.w, width),
        x1 = std::max(x0 + 1, edge(visible.x + visible.w - box.x, box.w, width));
    int y0 = edge(visible.y - box.y, box.h, height),
        y1 = std::max(y0 + 1, edge(visible.y + visible.h - box.y, box.h, height));
    return {x0, y0, std::min(x1, width) - x0, std::min(y1, height) - y0};
}

namespace {

// An ARGB pixel's colours times its alpha, over 255 rounded.
std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    auto times = [a](std::uint32_t c) {
        std::uint32_t v = c * a + 128;
        return (v + (v >> 8)) >> 8;
    };
    return (a << 24) | (times((p >> 16) & 0xff) << 16) | (times((p >> 8) & 0xff) << 8) | times(p & 0xff);
}

} // namespace

std::vector<std::uint32_t> stretchPremultiplied(const SDL_Surface& from, const SDL_Rect& source, int width,
                                                int height) {
    if (width <= 0 || height <= 0) return {};
    if (source.w <= 0 || source.h <= 0)
        return std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height));
    // Where each output column and row falls in the source: the two pixels around its centre and the
    // second one's weight, 0 to 256.
    struct Tap {
        int first, second;
        std::uint32_t weight;
    };
    auto taps = [](int offset, int size, int pixels) {
        std::vector<Tap> out(std::size_t(pixels > 0 ? pixels : 0));
        for (int i = 0; i < pixels; ++i) {
            float at = std::max(0.0f, (float(i) + 0.5f) * float(size) / float(pixels) - 0.5f);
            int first = std::min(int(at), size - 1);
            out[std::size_t(i)] = {offset + first, offset + std::min(first + 1, size - 1),
                                   std::uint32_t(std::lround((at - float(first)) * 256))};
        }
        return out;
    };
    const std::vector<Tap> columns = taps(source.x, source.w, width), rows = taps(source.y, source.h, height);
    const std::uint32_t low = 0x00ff00ffu;
    // Two channels at a time in the halves of 32 bits: a channel times a weight stays below 65536.
    auto mix = [low](std::uint32_t a, std::uint32_t b, std::uint32_t w) {
        std::uint32_t even = ((a & low) * (256 - w) + (b & low) * w) >> 8;
        std::uint32_t odd = ((a >> 8) & low) * (256 - w) + ((b >> 8) & low) * w;
        return (even & low) | (odd & ~low);
    };
    std::vector<std::uint32_t> out(std::size_t(width) * std::size_t(height));
    auto row = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                      std::ptrdiff_t(y) * from.pitch);
    };
    for (int y = 0; y < height; ++y) {
        const Tap ty = rows[std::size_t(y)];
        const std::uint32_t *r0 = row(ty.first), *r1 = row(ty.second);
        std::uint32_t* o = out.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            const Tap tx = columns[std::size_t(x)];
            o[x] = premultiplied(mix(mix(r0[tx.first], r0[tx.second], tx.weight),
                                     mix(r1[tx.first], r1[tx.second], tx.weight), ty.weight));
        }
    }
    return out;
}

std::pair<int, int> PictureCache::rasterSize(float width, float height, int limit) {
    return {std::min(stepUp(std::abs(width)), limit), std::min(stepUp(std::abs(height)), limit)};
}

PictureCache::File& PictureCache::file(std::string_view name) {
    std::string key(name);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    File f;
    f.path = finder_.picture(name);
    if (!f.path) {
        log().debug(fmt::format("no picture file named \"{}\": drawing a placeholder", name));
    } else if (f.path->extension() == ".svg") {
        f.vector = true;
    } else {
        f.bitmap.reset(IMG_LoadTexture(renderer_, f.path->c_str()));
        if (f.bitmap)
            SDL_SetTextureBlendMode(f.bitmap.get(), SDL_BLENDMODE_BLEND);
        else
            log().warn(fmt::format("picture {} does not load ({}): drawing a placeholder", f.path->string(),
                                   IMG_GetError()));
    }
    return files_.emplace(std::move(key), std::move(f)).first->second;
}

std::pair<std::string, SDL_Point> PictureCache::rasterKey(const std::filesystem::path& path, float width,
                                                          float height) const {
    int limit = kMaxRasterSide;
    if (outputWidth_ > 0) limit = std::min(limit, std::max(outputWidth_, outputHeight_));
    auto [w, h] = rasterSize(width, height, limit);
    // Nor wider or higher than the window itself: rasterising costs by the pixel, and a picture
    // larger than the window shows only a window of it.
    if (outputWidth_ > 0) {
        w = std::min(w, outputWidth_);
        h = std::min(h, outputHeight_);
    }
    return {fmt::format("{}@{}x{}", path.string(), w, h), SDL_Point{w, h}};
}

PictureCache::Raster& PictureCache::keep(std::string key, const std::filesystem::path& path, Rasterised r) {
    if (!r.surface)
        log().warn(
            fmt::format("picture {} does not load ({}): drawing a placeholder", path.string(), r.error));
    return rasters_.emplace(std::move(key), Raster{std::move(r.surface), nullptr}).first->second;
}

namespace {

// Runs `job(i)` for i = 0 .. count - 1 on every core at once.
template <class Job> void onAllCores(std::size_t count, Job job) {
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;)
            job(i);
    };
    std::vector<std::jthread> helpers;
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
}

// The root element of the game's SVG files, whose viewBox and size a band of the picture narrows.
struct SvgFrame {
    float x = 0, y = 0, width = 0, height = 0; // the viewBox
    std::string body;                          // everything after the root element's tag
};

std::optional<SvgFrame> svgFrame(const std::string& text) {
    static const std::regex root(
        R"re(^<svg xmlns="http://www\.w3\.org/2000/svg" viewBox="([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)" )re"
        R"re(width="([0-9.]+)" height="([0-9.]+)">)re");
    std::smatch m;
    if (!std::regex_search(text, m, root)) return std::nullopt;
    SvgFrame f{std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), m.suffix().str()};
    // Only a viewBox drawn at its own size: a band then keeps the drawing's scale.
    if (f.width <= 0 || f.height <= 0 || std::stof(m[5]) != f.width || std::stof(m[6]) != f.height)
        return std::nullopt;
    return f;
}

SurfacePtr rasteriseText(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
    return surface ? SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0))
                   : nullptr;
}

// A large picture rasterised in bands of rows, one per core: the rasteriser's time grows with the
// pixels, and a full-window picture would hold up a scene's first frame alone. Nothing when a band
// does not come out at its size, give or take the pixel of rounding.
SurfacePtr rasteriseInBands(const SvgFrame& f, SDL_Point size) {
    // The scale the rasteriser takes: the drawing fits the asked size, keeping its aspect.
    const float scale = std::min(float(size.x) / f.width, float(size.y) / f.height);
    const int width = int(f.width * scale), height = int(f.height * scale);
    const float exact = float(width) / f.width; // the bands' scale, their width being `width`
    constexpr int kBandPixels = 1 << 17;
    const int bands = std::clamp(width * height / kBandPixels, 1, 8);
    if (bands < 2) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    std::atomic<bool> whole = true;
    onAllCores(std::size_t(bands), [&](std::size_t b) {
        const int top = height * int(b) / bands, rows = height * int(b + 1) / bands - top;
        const float y = f.y + float(top) / exact, h = float(rows) / exact;
        std::string text =
            fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}">)",
                f.x, y, f.width, h, f.width, h) +
            f.body;
        SurfacePtr band = rasteriseText(text, width, rows);
        // The rasteriser may round a side up by a pixel, which is cut off.
        if (!band || band->w < width || band->h < rows || band->w > width + 1 || band->h > rows + 1) {
            whole = false;
            return;
        }
        for (int r = 0; r < rows; ++r)
            std::memcpy(static_cast<std::uint8_t*>(out->pixels) + std::ptrdiff_t(top + r) * out->pitch,
                        static_cast<const std::uint8_t*>(band->pixels) + std::ptrdiff_t(r) * band->pitch,
                        std::size_t(width) * 4);
    });
    return whole ? std::move(out) : nullptr;
}

} // namespace

PictureCache::Rasterised PictureCache::rasteriseFile(const std::filesystem::path& path, SDL_Point size) {
    Rasterised r;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        r.error = "cannot read the file";
        return r;
    }
    // The rasteriser keeps the drawing's own aspect inside the asked size; the picture is then
    // stretched to the drawn box, which is the aspect a picture is made for.
    if (auto frame = svgFrame(text)) r.surface = rasteriseInBands(*frame, size);
    if (!r.surface) r.surface = rasteriseText(text, size.x, size.y);
    if (!r.surface) r.error = SDL_GetError();
    return r;
}

std::pair<PictureCache::Raster*, std::string> PictureCache::raster(const std::filesystem::path& path,
                                                                   float width, float height) {
    auto [key, size] = rasterKey(path, width, height);
    if (auto it = rasters_.find(key); it != rasters_.end()) return {&it->second, std::move(key)};
    return {&keep(key, path, rasteriseFile(path, size)), key};
}

void PictureCache::prefetch(const std::vector<Wanted>& wanted) {
    // Rasterising and stretching read and write nothing shared: a scene's first pictures are made on
    // every core at once, first the rasters, then their copies at the drawn sizes.
    struct Job {
        std::string key;
        std::filesystem::path path;
        SDL_Point size;
        Rasterised result;
    };
    std::vector<Job> jobs;
    std::set<std::string> queued;
    for (const Wanted& w : wanted) {
        File& f = file(w.name);
        if (!f.vector) continue;
        auto [key, size] = rasterKey(*f.path, w.box.w, w.box.h);
        if (rasters_.contains(key) || !queued.insert(key).second) continue;
        jobs.push_back({std::move(key), *f.path, size, {}});
    }
    onAllCores(jobs.size(),
               [&](std::size_t i) { jobs[i].result = rasteriseFile(jobs[i].path, jobs[i].size); });
    for (Job& j : jobs)
        keep(std::move(j.key), j.path, std::move(j.result));

    struct Copy {
        ScalePlan plan;
        PremultipliedPicture picture;
    };
    std::vector<Copy> copies;
    queued.clear();
    for (const Wanted& w : wanted) {
        std::optional<ScalePlan> p = w.upright ? plan(w.name, w.box, w.flip) : std::nullopt;
        if (!p || p->key.empty()) continue;
        sizings_[w.drawer] = {p->key, false, frame_, frame_};
        if (!scaled_.contains(p->key) && queued.insert(p->key).second) copies.push_back({std::move(*p), {}});
    }
    onAllCores(copies.size(), [&](std::size_t i) { copies[i].picture = scalePicture(copies[i].plan); });
    for (Copy& c : copies)
        scaled_.emplace(std::move(c.plan.key), Scaled{std::move(c.picture), frame_});
}

SDL_Texture* PictureCache::texture(std::string_view name, float width, float height) {
    File& f = file(name);
    if (!f.vector) return f.bitmap.get();
    Raster& r = *raster(*f.path, width, height).first;
    if (!r.texture && r.surface) {
        r.texture.reset(SDL_CreateTextureFromSurface(renderer_, r.surface.get()));
        if (r.texture) {
            SDL_SetTextureBlendMode(r.texture.get(), SDL_BLENDMODE_BLEND);
            // Long strips (floors, fog, skies) are stretched past their raster: smoothly, not in blocks.
            SDL_SetTextureScaleMode(r.texture.get(), SDL_ScaleModeLinear);
        }
        // A GPU's renderer has its own copy; a failed texture is not tried again.
        if (!software_ || !r.texture) r.surface.reset();
    }
    return r.texture.get();
}

std::optional<PictureCache::ScalePlan> PictureCache::plan(std::string_view name, const SDL_FRect& box,
                                                          int flip) {
    // Larger than this many pixels (four screens of 1280 x 720) only the part of a picture on the
    // screen is kept.
    constexpr long kMaxPixels = 4L * 1280 * 720;
    if (!software_) return std::nullopt;
    File& f = file(name);
    if (!f.vector) return std::nullopt;
    auto [r, rasterKey] = raster(*f.path, box.w, box.h);
    if (!r->surface) return std::nullopt;
    const int x = int(std::lround(box.x)), y = int(std::lround(box.y));
    SDL_Rect whole{x, y, int(std::lround(box.x + box.w)) - x, int(std::lround(box.y + box.h)) - y};
    if (whole.w <= 0 || whole.h <= 0) return ScalePlan{};
    ScalePlan p{{}, r->surface.get(), whole, {0, 0, r->surface->w, r->surface->h}, flip};
    if (long(whole.w) * whole.h > kMaxPixels) {
        SDL_Rect screen{0, 0, outputWidth_, outputHeight_};
        if (flip != 0) return std::nullopt;
        if (!SDL_IntersectRect(&whole, &screen, &p.shown)) return ScalePlan{};
        p.source = visibleSource(
            box, SDL_FRect{float(p.shown.x), float(p.shown.y), float(p.shown.w), float(p.shown.h)},
            r->surface->w, r->surface->h);
        // Only a sliver past the raster's last pixel shows: nothing to draw.
        if (p.source.w <= 0 || p.source.h <= 0) return ScalePlan{};
    }
    p.key = fmt::format("{}:{}x{}:{},{},{}x{}:{}", rasterKey, p.shown.w, p.shown.h, p.source.x, p.source.y,
                        p.source.w, p.source.h, flip);
    return p;
}

PremultipliedPicture PictureCache::scalePicture(const ScalePlan& plan) {
    PremultipliedPicture p;
    p.width = plan.shown.w;
    p.height = plan.shown.h;
    p.pixels = stretchPremultiplied(*plan.raster, plan.source, p.width, p.height);
    if (plan.flip & SDL_FLIP_HORIZONTAL)
        for (int row = 0; row < p.height; ++row)
            std::reverse(p.pixels.begin() + std::ptrdiff_t(row) * p.width,
                         p.pixels.begin() + std::ptrdiff_t(row + 1) * p.width);
    if (plan.flip & SDL_FLIP_VERTICAL)
        for (int row = 0; row < p.height / 2; ++row)
            std::swap_ranges(p.pixels.begin() + std::ptrdiff_t(row) * p.width,
                             p.pixels.begin() + std::ptrdiff_t(row + 1) * p.width,
                             p.pixels.begin() + std::ptrdiff_t(p.height - 1 - row) * p.width);
    p.measure();
    return p;
}

std::optional<PlacedPicture> PictureCache::scaled(std::string_view name, const SDL_FRect& box, int flip,
                                                  std::uint64_t drawer) {
    std::optional<ScalePlan> p = plan(name, box, flip);
    if (!p) return std::nullopt;
    if (p->key.empty()) return PlacedPicture{};
    // A picture whose size changes from frame to frame (a camera's zoom, a large one's visible part as
    // the camera moves) is stretched as it is drawn until it has held for a few frames.
    constexpr std::uint64_t kSteadyFrames = 8;
    auto [at, first] = sizings_.try_emplace(drawer);
    Sizing& sizing = at->second;
    if (first || sizing.key != p->key) sizing = {p->key, !first, frame_, frame_};
    sizing.lastAsked = frame_;
    auto it = scaled_.find(p->key);
    if (it == scaled_.end()) {
        if (sizing.changed && frame_ - sizing.since < kSteadyFrames) {
            settling_ = true;
            return std::nullopt;
        }
        it = scaled_.emplace(p->key, Scaled{scalePicture(*p), 0}).first;
    }
    it->second.lastUsed = frame_;
    return PlacedPicture{&it->second.picture, p->shown.x, p->shown.y};
}

void PictureCache::endFrame() {
    // A second and a half: long enough for a picture that blinks, short enough for a camera's zoom.
    constexpr std::uint64_t kKeepFrames = 90;
    ++frame_;
    settled_ = std::exchange(settling_, false);
    std::erase_if(scaled_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    std::erase_if(sizings_, [&](const auto& kv) { return frame_ - kv.second.lastAsked > kKeepFrames; });
}

const FigureRig* PictureCache::figure(std::string_view objectName) {
    std::string key(objectName);
    auto it = figures_.find(key);
    if (it == figures_.end()) {
        std::optional<FigureRig> rig;
        if (auto file = finder_.figure(objectName)) {
            try {
                rig = FigureRig::load(*file);
            } catch (const std::runtime_error& e) {
                log().warn(fmt::format("{}: drawing a placeholder figure", e.what()));
            }
        }
        it = figures_.emplace(std::move(key), std::move(rig)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void PictureCache::setOutputSize(int width, int height) {
    if (width == outputWidth_ && height == outputHeight_) return;
    outputWidth_ = width;
    outputHeight_ = height;
    rasters_.clear();
    scaled_.clear();
}

} // namespace umbra::sdl
